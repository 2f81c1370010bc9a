// What goes out of the contacts form, on the real form: an export from the
// main window's menu leaves the form on the contact it showed, so the next
// command acts on it; a mail from the card that no mail program takes is
// told to the user once.
#include "keyboard_fixture.h"

#include "frame/MDITalven.h"
#include "platform/forms/controls.h"
#include "shared/globales.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class Salidas : public KeyboardFixture {
protected:
    static QString texto(platform::Form& f, const char* nombre)
    {
        auto* l = platform::control<QLabel>(f, QLatin1String(nombre));
        return l ? l->text() : QStringLiteral("<no label>");
    }
    static void clicEn(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    static QAction* itemDelMenu(const QString& caption)
    {
        QWidget* principal = MDITalven().windowIfLoaded();
        if (!principal)
            return nullptr;
        for (QAction* a : principal->findChildren<QAction*>())
            if (a->text() == caption)
                return a;
        return nullptr;
    }
};

TEST_F(Salidas, AnExportLeavesTheContactsFormOnTheContactItShowed)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    auto* siguiente = platform::control<QPushButton>(f, QStringLiteral("CmdSig"));
    clicEn(siguiente);
    clicEn(siguiente);
    const QString posicion = texto(f, "LblInforeg");
    const QString ficha = texto(f, "LblApellido");
    ASSERT_TRUE(posicion.contains(QStringLiteral("<3> de"))) << posicion.toStdString();

    fakes.dialogs.answer(1);
    fakes.dialogs.chooseFile(carpeta() + QStringLiteral("Prototipos_XLS/Contactos.xls"));
    fakes.dialogs.type(QStringLiteral("10"));
    QAction* exportar = itemDelMenu(QStringLiteral("Exportar a Excel"));
    ASSERT_NE(exportar, nullptr);
    exportar->trigger();
    EXPECT_EQ(fakes.desktop.count(QStringLiteral("open")), 1);
    EXPECT_EQ(texto(f, "LblInforeg"), posicion);
    EXPECT_EQ(texto(f, "LblApellido"), ficha);

    // The next command acts on that contact, with no error.
    const int antes = int(cajas().size());
    teclas(QStringLiteral("{F4}"));
    EXPECT_EQ(GL_ModoEdicion, 2);
    EXPECT_EQ(texto(f, "LblApellido"), ficha);
    EXPECT_EQ(int(cajas().size()), antes) << cajas().join('\n').toStdString();
    teclas(QStringLiteral("{Escape}"));
}

TEST_F(Salidas, AMailFromTheCardThatNoMailProgramTakesIsToldOnce)
{
    platform::Form& f = abrirModulo(QStringLiteral("Contactos"));
    auto* siguiente = platform::control<QPushButton>(f, QStringLiteral("CmdSig"));
    auto* conCorreo = platform::control<QCheckBox>(f, QStringLiteral("ChkMail"));
    for (int i = 0; i < 12 && !(conCorreo->isChecked() && texto(f, "Label25").size() >= 2); ++i)
        clicEn(siguiente);
    const QString direccion = texto(f, "Label25");
    ASSERT_TRUE(conCorreo->isChecked() && direccion.size() >= 2) << "no demo contact takes mail";

    fakes.desktop.setFailing(true);
    fakes.dialogs.answer(1);
    clicEn(platform::control<QLabel>(f, QStringLiteral("Label25")));
    // Whatever way the mail was handed over, the user hears of it once.
    EXPECT_GE(fakes.desktop.count(QStringLiteral("mail")) + fakes.desktop.count(QStringLiteral("url")), 1);
    EXPECT_EQ(cajas(), QStringList{QStringLiteral("ATENCION: No hay un programa de correo configurado en este equipo."
                                                  "\r\nNo fue posible escribir a ")
                                   + direccion + QStringLiteral(". | Correo Electrónico....")});
}

} // namespace
