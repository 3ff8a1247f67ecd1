#include "CustomConfigMgr.h"

#include "GenericDS.h"
#include "TextConvert.h"

CCustomConfigMgr::CCustomConfigMgr()
{
    static const char* const kNames[] = {
        "logochnetu",      "eye",        "abouticon", "appname",
        "version",         "helpdoc",    "maxusers",  "maxgroups",
        "maxgroupstreams", "maxstreams", "maxmedias", "maxpcnvrs",
        "maxdecodes",      "maxencodes", "maxmemry",  "maxroadtrafficdevice",
    };
    for (int i = 0; i < 16; ++i)
    {
        m_mapKeys.insert(QLatin1String(kNames[i]), static_cast<CustomKey>(i + 1));
    }
    LoadCustomXml(qKestrel::GetTargetPath() + strCustomConfigFile);
}

bool CCustomConfigMgr::LoadCustomXml(const QString& path)
{
    CGenericDS root;
    if (!root.LoadXML(path))
    {
        return false;
    }
    for (CGenericDS child = root.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling())
    {
        const QString name = QString::fromStdString(child.GetName());
        std::string text;
        if (name.isEmpty() || !child.GetValue(text))
        {
            continue;
        }
        CustomKey key = GetCustomKey(name);
        if (key == CUSTOM_NONE)
        {
            continue;
        }
        const QByteArray value = QByteArray::fromBase64(QByteArray::fromStdString(text));
        if (!value.isEmpty() && value != "0")
        {
            m_mapValues.insert(key, QVariant(value));
        }
    }
    return true;
}

CCustomConfigMgr::CustomKey CCustomConfigMgr::GetCustomKey(const QString& name) const
{
    return m_mapKeys.value(name, CUSTOM_NONE);
}

QVariant CCustomConfigMgr::GetCustomValue(CustomKey key) const
{
    return m_mapValues.value(key);
}
