#include "plugin/CEEvqxDll.h"

#include "COL/COLdll.h"
#include "COL/COLerror.h"
#include "COL/COLostream.h"
#include "fil/FILutils.h"
#include "plugin/CEEcharacterEncodingDll.h"
#include "plugin/CEEdestinationDll.h"
#include "plugin/CEEdestinationMessageReceivedEventInputsDll.h"
#include "plugin/CEEdestinationMessageReceivedEventOutputsDll.h"
#include "plugin/CEEdisconnectReasonDll.h"
#include "plugin/CEEexceptionDll.h"
#include "plugin/CEEsourceDll.h"
#include "plugin/CEEsourceMessageRequestCompletedEventInputsDll.h"
#include "plugin/CEEsourceMessageRequestCompletedEventOutputsDll.h"
#include "plugin/CEEsourceMessageRequestedEventInputsDll.h"
#include "plugin/CEEsourceMessageRequestedEventOutputsDll.h"

namespace
{
const char* const CEE_MISSING_VQX_DLL_PAGE = "http://docs.ostrel.example/manual/missing_vqx_dll.html";
}

// Built and destroyed as a whole (members in reverse order), so a failed lookup leaves no table.
class CEEvqxDllFunctionTables
{
public:
   explicit CEEvqxDllFunctionTables(CEEvqxDll& dll)
       : CharacterEncoding(dll), Destination(dll), DestinationMessageReceivedEventInputs(dll),
         DestinationMessageReceivedEventOutputs(dll), DisconnectReason(dll), Exception(dll), Source(dll),
         SourceMessageRequestedEventInputs(dll), SourceMessageRequestedEventOutputs(dll),
         SourceMessageRequestCompletedEventInputs(dll), SourceMessageRequestCompletedEventOutputs(dll)
   {
   }

   CEEcharacterEncodingDll CharacterEncoding;
   CEEdestinationDll Destination;
   CEEdestinationMessageReceivedEventInputsDll DestinationMessageReceivedEventInputs;
   CEEdestinationMessageReceivedEventOutputsDll DestinationMessageReceivedEventOutputs;
   CEEdisconnectReasonDll DisconnectReason;
   CEEexceptionDll Exception;
   CEEsourceDll Source;
   CEEsourceMessageRequestedEventInputsDll SourceMessageRequestedEventInputs;
   CEEsourceMessageRequestedEventOutputsDll SourceMessageRequestedEventOutputs;
   CEEsourceMessageRequestCompletedEventInputsDll SourceMessageRequestCompletedEventInputs;
   CEEsourceMessageRequestCompletedEventOutputsDll SourceMessageRequestCompletedEventOutputs;
};

class CEEvqxDllPrivate
{
public:
   explicit CEEvqxDllPrivate(CEEvqxDll* pOwner) : pOwner(pOwner) {}
   ~CEEvqxDllPrivate() { delete pTables; }

   CEEvqxDll* pOwner;
   COLdll Dll;
   CEEvqxDllFunctionTables* pTables = nullptr;
};

CEEvqxDll::CEEvqxDll() : pMember(new CEEvqxDllPrivate(this)) {}

// The library was opened with closing disabled, so it stays mapped.
CEEvqxDll::~CEEvqxDll() { delete pMember; }

const char* CEEvqxDll::defaultVqxDllName() { return "libVQX.so"; }

void CEEvqxDll::loadVqxDll(const COLstring& name)
{
   delete pMember->pTables;
   pMember->pTables = nullptr;
   try
   {
      pMember->Dll.loadLibrary(name, false);
   }
   catch (COLerror& e)
   {
      const char* D = defaultVqxDllName();
      COLstring Text;
      COLostream Stream(Text);
      Stream << "Unable to load " << D << ": " << e.Description() << newline
             << "This usually means that the system path does not include the directory in which" << newline << D
             << " resides." << newline
             << "To resolve the issue, update the system path to include the directory in which" << newline << D
             << " resides." << newline << "For further details please see the online manual page," << newline
             << CEE_MISSING_VQX_DLL_PAGE;
      COL_THROW(Text, 149, e.code());
   }
   pMember->pTables = new CEEvqxDllFunctionTables(*this);
}

const COLstring& CEEvqxDll::libraryName() const { return pMember->Dll.libraryName(); }

void* CEEvqxDll::getProcAddress(const char* name)
{
   void* pAddress = nullptr;
   try
   {
      COL_PRE(pMember, 167);
      pAddress = pMember->Dll.getProcAddress(name);
   }
   catch (COLerror& e)
   {
      COLstring F = pMember ? FILpathExtractFullFileName(libraryName()) : COLstring();
      COLstring Text;
      COLostream Stream(Text);
      Stream << e.Description() << newline << "This usually means that an old version of " << F << " was loaded."
             << newline << "To resolve the issue, ensure that the correct version of " << F << " is loaded."
             << newline << "For further details please see the online manual page," << newline
             << CEE_MISSING_VQX_DLL_PAGE;
      COL_THROW(Text, 193, e.code());
   }
   return pAddress;
}

void CEEvqxDll::checkCall(void* error)
{
   if (!error)
      return;
   // The text belongs to the error object: copy it before destroying the object.
   COLstring Description = exception().description(error);
   COLerror Error(Description, COL_ERROR_RUNTIME);
   exception().destroy(error);
   throw Error;
}

const CEEcharacterEncodingDll& CEEvqxDll::characterEncoding() const { return pMember->pTables->CharacterEncoding; }
const CEEdestinationDll& CEEvqxDll::destination() const { return pMember->pTables->Destination; }
const CEEdestinationMessageReceivedEventInputsDll& CEEvqxDll::destinationMessageReceivedEventInputs() const
{
   return pMember->pTables->DestinationMessageReceivedEventInputs;
}
const CEEdestinationMessageReceivedEventOutputsDll& CEEvqxDll::destinationMessageReceivedEventOutputs() const
{
   return pMember->pTables->DestinationMessageReceivedEventOutputs;
}
const CEEdisconnectReasonDll& CEEvqxDll::disconnectReason() const { return pMember->pTables->DisconnectReason; }
const CEEexceptionDll& CEEvqxDll::exception() const { return pMember->pTables->Exception; }
const CEEsourceDll& CEEvqxDll::source() const { return pMember->pTables->Source; }
const CEEsourceMessageRequestedEventInputsDll& CEEvqxDll::sourceMessageRequestedEventInputs() const
{
   return pMember->pTables->SourceMessageRequestedEventInputs;
}
const CEEsourceMessageRequestedEventOutputsDll& CEEvqxDll::sourceMessageRequestedEventOutputs() const
{
   return pMember->pTables->SourceMessageRequestedEventOutputs;
}
const CEEsourceMessageRequestCompletedEventInputsDll& CEEvqxDll::sourceMessageRequestCompletedInputs() const
{
   return pMember->pTables->SourceMessageRequestCompletedEventInputs;
}
const CEEsourceMessageRequestCompletedEventOutputsDll& CEEvqxDll::sourceMessageRequestCompletedOutputs() const
{
   return pMember->pTables->SourceMessageRequestCompletedEventOutputs;
}
