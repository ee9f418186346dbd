#ifndef PLUGIN_CEESOURCEMESSAGEREQUESTCOMPLETEDEVENTOUTPUTS_H
#define PLUGIN_CEESOURCEMESSAGEREQUESTCOMPLETEDEVENTOUTPUTS_H

class CEEvqxDll;

// Wraps the answer of a source to a completed message request for the duration of one callback, holding one
// reference on the event handle. Text getters return the library's text, valid during the callback.
class CEEsourceMessageRequestCompletedEventOutputs
{
public:
   CEEsourceMessageRequestCompletedEventOutputs(CEEvqxDll& dll, void* handle);
   ~CEEsourceMessageRequestCompletedEventOutputs();
   CEEsourceMessageRequestCompletedEventOutputs(const CEEsourceMessageRequestCompletedEventOutputs&) = delete;
   CEEsourceMessageRequestCompletedEventOutputs&
   operator=(const CEEsourceMessageRequestCompletedEventOutputs&) = delete;

private:
   CEEvqxDll* Dll;
   void* Handle;
};

#endif
