#ifndef PLUGIN_CEESOURCEMESSAGEREQUESTEDEVENTINPUTS_H
#define PLUGIN_CEESOURCEMESSAGEREQUESTEDEVENTINPUTS_H

class CEEvqxDll;

// Wraps the inputs of a message request to a source for the duration of one callback, holding one
// reference on the event handle. Text getters return the library's text, valid during the callback.
class CEEsourceMessageRequestedEventInputs
{
public:
   CEEsourceMessageRequestedEventInputs(CEEvqxDll& dll, void* handle);
   ~CEEsourceMessageRequestedEventInputs();
   CEEsourceMessageRequestedEventInputs(const CEEsourceMessageRequestedEventInputs&) = delete;
   CEEsourceMessageRequestedEventInputs& operator=(const CEEsourceMessageRequestedEventInputs&) = delete;

private:
   CEEvqxDll* Dll;
   void* Handle;
};

#endif
