// A box that selects its whole text as it takes the focus, typed into at
// once: the first key can come in the same breath as the click or the Tab
// that gave the focus (a person typing ahead of a busy program, whose
// events then arrive together). The selection is made before that key, not
// after it, so it never undoes what the key did.
#include "platform/forms/focus.h"
#include "platform/widgets/list_boxes.h"
#include "platform/widgets/whole_text.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Keys as the window system hands them on: to the widget with the focus.
void pulsar(Qt::Key key, Qt::KeyboardModifiers mods = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, mods);
}

void escribir(const QString& texto)
{
    for (QChar c : texto)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

struct Ventana {
    QWidget w;
    QLineEdit* antes = new QLineEdit(QStringLiteral("antes"), &w);
    QComboBox* lista = new QComboBox(&w);
    QLineEdit* texto = new QLineEdit(QStringLiteral("18:04:00"), &w);

    Ventana()
    {
        auto* l = new QVBoxLayout(&w);
        l->addWidget(antes);
        l->addWidget(lista);
        l->addWidget(texto);
        lista->setEditable(true);
        lista->addItems({QStringLiteral("18:00"), QStringLiteral("18:15")});
        lista->setEditText(QStringLiteral("18:04:00"));
        // As every box of the program that replaces its text when entered.
        platform::makeAllListsWholeValue();
        platform::watchFocusClicks();
        platform::onGotFocus(texto, [t = texto] { platform::selectWholeText(t); });
        w.show();
        w.activateWindow();
    }
};

QString textoDe(QWidget* caja)
{
    if (auto* c = qobject_cast<QComboBox*>(caja))
        return c->currentText();
    return static_cast<QLineEdit*>(caja)->text();
}

} // namespace

TEST(TypingAhead, KeysThatCameWithTheFocusGoOverTheWholeSelection)
{
    const struct {
        const char* nombre;
        bool lista;
        bool conClic; // a click into the box; else Tab from the box before
    } casos[] = {
        {"a click into a list", true, true},
        {"Tab into a list", true, false},
        {"a click into a text box", false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Ventana v;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v.w));
        QWidget* caja = c.lista ? static_cast<QWidget*>(v.lista) : v.texto;
        QWidget* antes = c.lista ? static_cast<QWidget*>(v.antes) : v.lista;
        antes->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        // The focus arrives and End comes with it, before the program has
        // run what the focus left it to do; the rest of the keys come later.
        if (c.conClic) {
            QWidget* campo = c.lista ? v.lista->lineEdit() : v.texto;
            QTest::mouseClick(campo, Qt::LeftButton, {}, campo->rect().center());
        } else {
            pulsar(Qt::Key_Tab);
        }
        ASSERT_TRUE(caja->hasFocus());
        pulsar(Qt::Key_End);
        QCoreApplication::processEvents();
        pulsar(Qt::Key_Home, Qt::ShiftModifier);
        escribir(QStringLiteral("18:4"));
        QCoreApplication::processEvents();
        EXPECT_EQ(textoDe(caja).toStdString(), "18:4");
    }
}

TEST(TypingAhead, TheFirstKeyAfterAClickReplacesTheWholeText)
{
    Ventana v;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v.w));
    v.antes->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    // Typed straight over the box the click entered, before any event ran.
    QTest::mouseClick(v.lista->lineEdit(), Qt::LeftButton, {}, v.lista->lineEdit()->rect().center());
    escribir(QStringLiteral("9"));
    QCoreApplication::processEvents();
    EXPECT_EQ(v.lista->currentText().toStdString(), "9");
    // A second click places the cursor where it lands, as before.
    QCoreApplication::processEvents();
    QTest::mouseClick(v.lista->lineEdit(), Qt::LeftButton, {}, QPoint(1, v.lista->lineEdit()->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_FALSE(v.lista->lineEdit()->hasSelectedText());
}
