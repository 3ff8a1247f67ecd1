#pragma once
// A translator that runs an action once, when a given source text is translated: a step that lies
// between a function's first test of a handle and its later use, so that a test can empty the
// handle exactly there. Installed for its lifetime; translates nothing.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <functional>
#include <utility>

namespace BusinessTest {
class CHookTranslator : public QTranslator
{
public:
    CHookTranslator(const char* source, std::function<void()> action) : m_source(source), m_action(std::move(action))
    {
        QCoreApplication::installTranslator(this);
    }
    ~CHookTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        if (m_action && m_source == QLatin1String(source))
        {
            auto action = std::move(m_action);
            m_action = nullptr;
            action();
        }
        return QString();
    }
    bool isEmpty() const override { return false; }
    bool Ran() const { return !m_action; }

private:
    QString m_source;
    mutable std::function<void()> m_action;
};
}  // namespace BusinessTest
