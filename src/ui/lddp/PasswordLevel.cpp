#include "PasswordLevel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "EncryptLevel.h"
#include "LddpRules.h"
#include "ToolTip.h"

namespace KestrelLddp {
QString PasswordRuleText()
{
    return QCoreApplication::translate(
        "CActiveDeviceDialog",
        "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special "
        "character for your password with at least two kinds of them contained.");
}

QString AsciiRuleText()
{
    return QCoreApplication::translate("CActiveDeviceDialog",
                                       "Use printable ASCII characters only: letters, digits, spaces and the "
                                       "symbols of an English keyboard.");
}

int PasswordLevel(const QString& password)
{
    if (!IsPrintableAscii(password))
    {
        return 0;
    }
    return Kestrel::EncryptLevel::GetEnCryptLevel("admin", password.toLatin1().toStdString());
}

void ShowPasswordLevel(QLabel* bar1, QLabel* bar2, QLabel* bar3, QLabel* text, int level)
{
    static const char* const kGrey = ":/images/public/lineEdit/grey.png";
    const char* pictures[3] = {kGrey, kGrey, kGrey};
    QString caption;
    switch (level)
    {
        case 1:
            pictures[0] = ":/images/public/lineEdit/red.png";
            caption = QCoreApplication::translate("CActiveDeviceDialog", "Weak");
            break;
        case 2:
            pictures[0] = pictures[1] = ":/images/public/lineEdit/yellow.png";
            caption = QCoreApplication::translate("CActiveDeviceDialog", "Medium");
            break;
        case 3:
            pictures[0] = pictures[1] = pictures[2] = ":/images/public/lineEdit/green.png";
            caption = QCoreApplication::translate("CActiveDeviceDialog", "Strong");
            break;
        default:
            break;
    }
    QLabel* bars[3] = {bar1, bar2, bar3};
    for (int i = 0; i < 3; ++i)
    {
        bars[i]->setPixmap(QPixmap(QString::fromLatin1(pictures[i])));
        bars[i]->setProperty("levelPicture", QString::fromLatin1(pictures[i]));
    }
    text->setText(caption);
}

void RefuseAt(QLineEdit* field, const QString& text)
{
    field->setFocus();
    CToolTip::showText(field->mapToGlobal(QPoint(0, 0)), text, field);
}
}  // namespace KestrelLddp
