#ifndef PLUGIN_CEEPLUGIN_H
#define PLUGIN_CEEPLUGIN_H

#include "COL/COLstring.h"
#include "plugin/CEEdisconnectReason.h"

// A plugin component as its driver sees it.
class CEEplugin
{
public:
   virtual ~CEEplugin() {}
   virtual void enableDebugLogging(const COLstring& file) = 0;
   virtual unsigned connectTimeout(unsigned) const = 0;
   virtual void setConnectTimeout(unsigned timeout) = 0;
   virtual void connect(const COLstring& host, unsigned short port, const COLstring& channel) = 0;
   virtual void disconnect() = 0;
   virtual void waitForDisconnect() const = 0;
   virtual bool waitForDisconnectWithTimeout(unsigned timeout) const = 0;
   virtual CEEdisconnectReason disconnectReason() const = 0;
};

#endif
