// The live view's layout file reader (CInterfaceSplitManager::Load) over the input as a layout
// file, into a store that must then hold no more layouts than there are split types.
#include "ElementConfig.h"
#include "InterfaceSplitManager.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <cstdlib>

namespace {
QString InputPath()
{
    static const QString path = QDir::tempPath() + QStringLiteral("/kestrel-fuzz-layout-%1.xml").arg(::getpid());
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InputPath();
    std::atexit([] { QFile::remove(InputPath()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(InputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        {
            return 0;
        }
    }
    CElementConfigManager store;
    const bool loaded = CInterfaceSplitManager::Load(InputPath(), &store);
    QVector<ElementConfig*> configs;
    store.GetElementConfigs(configs);
    if (configs.size() > CElementConfigManager::TypeCount() || (!loaded && !configs.isEmpty()))
    {
        std::abort();  // one layout per split type at most; a refused file adds nothing
    }
    for (const ElementConfig* config : configs)
    {
        if (config->GetLayoutWndCount() < 0 || config->GetLayoutVirtualWndCount() < 0)
        {
            std::abort();
        }
    }
    return 0;
}
