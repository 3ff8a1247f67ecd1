#include "RemoteConfigErrors.h"

#include <QPointer>
#include <QString>

#include "BusinessInterfaceMgr.h"
#include "RemoteConfigMgr.h"

namespace qKestrel {
void InstallRemoteConfigErrorReporter(CBusinessInterfaceMgr* facade)
{
    QPointer<CBusinessInterfaceMgr> target(facade);
    Kestrel::CSingleton<Kestrel::CRemoteConfigMgr>::Instance()->SetErrorReporter(
        [target](uint32_t error, QWidget* owner) {
            if (!target.isNull())
            {
                // The panel library has no table of its own: the code sentence alone.
                target->ShowLastErrorInfo(0u, error, QString(), QString(), owner);
            }
        });
}
}  // namespace qKestrel
