#include "TitleDefaults.h"

#include "WindowTitle.h"

namespace qKestrel::TitleDefaults {
int RunLoginDialog(int type, QWidget* parent)
{
    (void)type;
    (void)parent;
    return 0;
}

void RunConfigTransfer(bool import, QWidget* title)
{
    (void)import;
    (void)title;
}
}  // namespace qKestrel::TitleDefaults
