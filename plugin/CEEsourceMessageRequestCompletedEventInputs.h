#ifndef PLUGIN_CEESOURCEMESSAGEREQUESTCOMPLETEDEVENTINPUTS_H
#define PLUGIN_CEESOURCEMESSAGEREQUESTCOMPLETEDEVENTINPUTS_H

class CEEvqxDll;

// Wraps the outcome of a source's completed message request for the duration of one callback, holding one
// reference on the event handle. Text getters return the library's text, valid during the callback.
class CEEsourceMessageRequestCompletedEventInputs
{
public:
   CEEsourceMessageRequestCompletedEventInputs(CEEvqxDll& dll, void* handle);
   ~CEEsourceMessageRequestCompletedEventInputs();
   CEEsourceMessageRequestCompletedEventInputs(const CEEsourceMessageRequestCompletedEventInputs&) = delete;
   CEEsourceMessageRequestCompletedEventInputs&
   operator=(const CEEsourceMessageRequestCompletedEventInputs&) = delete;

   const char* pluginMessageId() const;
   const char* messageLogId() const;
   bool messageProcessed() const;

private:
   CEEvqxDll* Dll;
   void* Handle;
};

#endif
