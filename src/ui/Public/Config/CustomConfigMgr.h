#pragma once
// Branding and limits from "CustomizeTool.xml": sixteen named values, each stored as Base64; a
// value that decodes to nothing or to the single character "0" is not set.
//
// Threads: the file is read by the constructor (serialised by the singleton); lookups from any
// thread afterwards need no lock.

#include <QMap>
#include <QString>
#include <QVariant>

inline const QString strCustomConfigFile = QStringLiteral("CustomizeTool.xml");

class CCustomConfigMgr
{
public:
    enum CustomKey : int
    {
        CUSTOM_NONE = 0,
        CUSTOM_LOGO_CHNETU = 1,
        CUSTOM_EYE,
        CUSTOM_ABOUT_ICON,
        CUSTOM_APP_NAME,
        CUSTOM_VERSION,
        CUSTOM_HELP_DOC,
        CUSTOM_MAX_USERS,
        CUSTOM_MAX_GROUPS,
        CUSTOM_MAX_GROUP_STREAMS,
        CUSTOM_MAX_STREAMS,
        CUSTOM_MAX_MEDIAS,
        CUSTOM_MAX_PC_NVRS,
        CUSTOM_MAX_DECODES,
        CUSTOM_MAX_ENCODES,
        CUSTOM_MAX_MEMORY,
        CUSTOM_MAX_ROAD_TRAFFIC_DEVICE,
    };

    // Reads "CustomizeTool.xml" from the program folder.
    CCustomConfigMgr();
    ~CCustomConfigMgr() = default;
    CCustomConfigMgr(const CCustomConfigMgr&) = delete;
    CCustomConfigMgr& operator=(const CCustomConfigMgr&) = delete;

    // False when the file cannot be read or parsed. A later element of a key that is set replaces
    // the earlier value; one that is not set leaves it.
    bool LoadCustomXml(const QString& path);
    // The key of an element name (exact, case-sensitive); CUSTOM_NONE for any other name.
    CustomKey GetCustomKey(const QString& name) const;
    // The decoded bytes as a QByteArray variant; an invalid QVariant when the key is not set.
    QVariant GetCustomValue(CustomKey key) const;

private:
    QMap<int, QVariant> m_mapValues;
    QMap<QString, CustomKey> m_mapKeys;
};
