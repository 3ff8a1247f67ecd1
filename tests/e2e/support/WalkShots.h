#pragma once
// Screenshot names of the steps that a shared step builder appends.

#include <QString>

#include <functional>
#include <memory>

namespace KestrelE2E {
// The screenshot name of a step (from what the step shows).
using ShotName = std::function<QString(const QString& what)>;

// "<n>-<what>", n counting up from first in the order the names are asked for.
inline ShotName NumberedShots(int first)
{
    auto next = std::make_shared<int>(first);
    return [next](const QString& what) { return QStringLiteral("%1-%2").arg((*next)++).arg(what); };
}
}  // namespace KestrelE2E
