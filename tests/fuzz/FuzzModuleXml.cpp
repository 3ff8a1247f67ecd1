// The switch readers of "Module.xml": the input as the inner markup of each section.
#include "DebugConfig.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);
    Kestrel::CPreviewDebugConfig preview;
    preview.Parse(content);
    Kestrel::CAlarmDebugConfig alarm;
    alarm.Parse(content);
    Kestrel::CTemplateDebugConfig templ;
    templ.Parse(content);
    return 0;
}
