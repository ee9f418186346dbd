// A tiny library for the shared-library loading tests; built twice with different answers.
extern "C" int COLdllTestAnswer() { return COL_DLL_TEST_ANSWER; }
