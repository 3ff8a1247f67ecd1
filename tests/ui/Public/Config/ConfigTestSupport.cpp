#include "ConfigTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

#include "ClientConfigMgr.h"
#include "Singleton.h"
#include "TestSupport.h"

namespace ConfigTest {
QString TestPath(const std::string& name)
{
    return QString::fromStdString(KestrelTest::ProgramDir() + "/" + name);
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        file.write(bytes);
    }
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ScopedProgramDir::ScopedProgramDir(const std::string& dir)
{
    const char* previous = std::getenv("KESTREL_PROGRAM_DIR");
    m_previous = previous != nullptr ? previous : "";
    QDir().mkpath(QString::fromStdString(dir));
    setenv("KESTREL_PROGRAM_DIR", dir.c_str(), 1);
}

ScopedProgramDir::~ScopedProgramDir()
{
    setenv("KESTREL_PROGRAM_DIR", m_previous.c_str(), 1);
}

void LoadSetup(const QString& children)
{
    const QString path = TestPath("Setup.xml");
    WriteBytes(path, ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>" + children + "</Setup>\n").toUtf8());
    ClientConfigMgr* config = Kestrel::CSingleton<ClientConfigMgr>::Instance();
    config->Clear();
    config->LoadConfigXml(path);
}
}  // namespace ConfigTest
