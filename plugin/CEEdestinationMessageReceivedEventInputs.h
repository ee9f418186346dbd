#ifndef PLUGIN_CEEDESTINATIONMESSAGERECEIVEDEVENTINPUTS_H
#define PLUGIN_CEEDESTINATIONMESSAGERECEIVEDEVENTINPUTS_H

class CEEvqxDll;

// Wraps the inputs of a message received by a destination (also of a resubmission preview) for the duration of one
// callback, holding one reference on the event handle. Text getters return the library's text, valid during the
// callback.
class CEEdestinationMessageReceivedEventInputs
{
public:
   CEEdestinationMessageReceivedEventInputs(CEEvqxDll& dll, void* handle);
   ~CEEdestinationMessageReceivedEventInputs();
   CEEdestinationMessageReceivedEventInputs(const CEEdestinationMessageReceivedEventInputs&) = delete;
   CEEdestinationMessageReceivedEventInputs& operator=(const CEEdestinationMessageReceivedEventInputs&) = delete;

   const char* message() const;
   const char* messageLogId() const;

private:
   CEEvqxDll* Dll;
   void* Handle;
};

#endif
