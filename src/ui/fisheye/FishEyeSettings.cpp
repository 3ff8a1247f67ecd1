/*
 * Builds the store that ViewController loads its PTZ records from and saves them to.
 */
#include "FishEyeSettings.h"

#include "UiHelper.h"

QSettings* getCofnigSetting()
{
    return new QSettings(qKestrel::GetTargetPathFile(QStringLiteral("default.ini")), QSettings::IniFormat);
}
