#include "LddpSetupSettings.h"

#include <string>
#include <vector>

#include "ClientConfigMgr.h"
#include "LddpSettings.h"
#include "LogService.h"
#include "Singleton.h"

namespace KestrelLddp {
bool ApplySetupSettings(const ClientConfigMgr& config, QString* error)
{
    kxlddp::LddpSettings settings = kxlddp::GetLddpSettings();
    QString refused;
    if (const ClientConfig* targets = config.GetClientConfig(QStringLiteral("LddpTargets")))
    {
        std::vector<kxlddp::LddpTarget> parsed;
        std::string reason;
        if (kxlddp::ParseLddpTargets(targets->GetValue().simplified().remove(QLatin1Char(' ')).toStdString(), &parsed,
                                     &reason) &&
            !parsed.empty())
        {
            settings.targets = parsed;
        }
        else
        {
            refused = QStringLiteral("LddpTargets: ") + QString::fromStdString(reason.empty() ? "no target" : reason);
        }
    }
    if (const ClientConfig* period = config.GetClientConfig(QStringLiteral("LddpInquiryPeriodMs")))
    {
        const int value = period->GetIntValue();
        if (value >= 100 && value <= 3600000)
        {
            settings.inquiryPeriodMs = value;
        }
        else
        {
            refused = QStringLiteral("LddpInquiryPeriodMs: out of range");
        }
    }
    kxlddp::SetLddpSettings(settings);
    if (!refused.isEmpty())
    {
        WriteLog(LOG_ERR, __FILE__, __LINE__, "[Lddp]Setup.xml %s", refused.toLocal8Bit().constData());
        if (error)
        {
            *error = refused;
        }
        return false;
    }
    return true;
}

bool ApplySetupSettings()
{
    return ApplySetupSettings(*Kestrel::CSingleton<ClientConfigMgr>::Instance());
}
}  // namespace KestrelLddp
