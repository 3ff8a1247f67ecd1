#pragma once
// Input validators (a byte limit in a code page with a pattern of forbidden text, also one fixed
// to the device code page; an integer range that never lets an out-of-range number stand), an
// integer spin box with two more refusals, and directory creation.
//
// Threads: GUI thread (validators run inside the line edits that own them); CDir on any thread.

#include <QIntValidator>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QString>

namespace qKestrel {
class CTextCodec;
}

class CRegExpValidator : public QRegularExpressionValidator
{
    Q_OBJECT

public:
    // Byte limit only (-1: none).
    CRegExpValidator(int limit, QObject* parent);
    // Forbidden pattern only.
    CRegExpValidator(const QRegularExpression& pattern, QObject* parent);
    CRegExpValidator(int limit, const QRegularExpression& pattern, QObject* parent);

    // Counts bytes in the code page of the GUI text codec's presence.
    void InitValidator();
    // Set: bytes are counted in the device code page; null: in the locale code page.
    void SetTextCodec(const qKestrel::CTextCodec* codec) { m_pTextCodec = codec; }

    // Too many bytes, or a forbidden match anywhere: the character before the cursor is removed
    // and the state is Intermediate.
    State validate(QString& input, int& pos) const override;

private:
    int m_nLimit = -1;
    const qKestrel::CTextCodec* m_pTextCodec = nullptr;
};

// A byte limit counted in the device code page (the client configuration's), for texts that go to
// devices.
class CDeviceRegExpValidator : public CRegExpValidator
{
    Q_OBJECT

public:
    CDeviceRegExpValidator(int limit, QObject* parent);
};

class CIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    explicit CIntValidator(QObject* parent);
    CIntValidator(int bottom, int top, QObject* parent);

    // Never changes the input or the position.
    State validate(QString& input, int& pos) const override;
};

class CIntSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit CIntSpinBox(QWidget* parent = nullptr);

    // The text becomes read-only; the arrows still step the value.
    void SetInputReadOnly(bool readOnly);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
};

// Directory creation with the process's default permissions.
class CDir
{
public:
    static bool MkDir(const QString& path);
    // Creates every missing level of the path, stopping at the first failure.
    static bool MkPath(const QString& path);
};
