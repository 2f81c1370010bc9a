// What each of the five modules takes from an opening: every member an
// opening may set is the module's request, so an opening that names
// nothing of a member still sets it (an earlier opening's value never
// carries over), and the request every plain opening hands a module names
// only members that module takes.
#include "administration/FrmAdmAdm.h"
#include "anniversaries/FrmAdmAniv.h"
#include "catalogue/FrmAdmMat.h"
#include "contacts/FrmAdmCnt.h"
#include "frame/ModForms.h"
#include "frame/module_form.h"
#include "planner/FrmAdmActiv.h"
#include "shared/globales.h"
#include "support/program_folder_fixture.h"

#include <QDate>
#include <QMetaProperty>
#include <gtest/gtest.h>

namespace {

struct ModuloAbierto {
    const char* nombre; // as the module bar names it
    ModuleForm& (*formulario)();
};

const ModuloAbierto kModulos[] = {
    {"Contactos", []() -> ModuleForm& { return FrmAdmCnt(); }},
    {"Planificador", []() -> ModuleForm& { return FrmAdmActiv(); }},
    {"Aniversarios", []() -> ModuleForm& { return FrmAdmAniv(); }},
    {"Administracion", []() -> ModuleForm& { return FrmAdmAdm(); }},
    {"Catalogador", []() -> ModuleForm& { return FrmAdmMat(); }},
};

// The members an opening sets: the form's LK_ properties.
QList<QMetaProperty> miembros(const QObject& form)
{
    QList<QMetaProperty> lista;
    const QMetaObject* mo = form.metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i)
        if (QByteArray(mo->property(i).name()).startsWith("LK_"))
            lista << mo->property(i);
    return lista;
}

// A value no opening would hand over, of the member's type; invalid for a
// type that cannot carry one (the database handle).
QVariant marca(const QMetaProperty& p, QObject* objeto)
{
    switch (p.metaType().id()) {
    case QMetaType::QString: return QStringLiteral("de una apertura anterior");
    case QMetaType::QDate: return QDate(1901, 2, 3);
    case QMetaType::Short: return QVariant::fromValue<qint16>(77);
    case QMetaType::Int: return 77;
    case QMetaType::Bool: return true;
    case QMetaType::QObjectStar: return QVariant::fromValue(objeto);
    default: return QVariant();
    }
}

class PedidoDeCadaModulo : public ProgramFolderFixture {};

} // namespace

TEST_F(PedidoDeCadaModulo, AnOpeningThatNamesNothingOfAMemberStillSetsIt)
{
    GL_Categoria = QStringLiteral("GENERAL");
    QObject anterior;
    for (const ModuloAbierto& m : kModulos) {
        SCOPED_TRACE(m.nombre);
        ModuleForm& form = m.formulario();
        QStringList marcados;
        for (const QMetaProperty& p : miembros(form)) {
            const QVariant valor = marca(p, &anterior);
            if (!valor.isValid())
                continue;
            ASSERT_TRUE(p.write(&form, valor)) << p.name();
            marcados << QLatin1String(p.name());
        }
        EXPECT_FALSE(marcados.isEmpty());
        form.Solicitar({});
        for (const QMetaProperty& p : miembros(form))
            if (marcados.contains(QLatin1String(p.name())))
                EXPECT_NE(p.read(&form), marca(p, &anterior)) << p.name() << " keeps an earlier opening's value";
    }
}

TEST_F(PedidoDeCadaModulo, EachPlainOpeningNamesOnlyMembersItsModuleTakes)
{
    QObject llamador;
    for (const ModuloAbierto& m : kModulos) {
        SCOPED_TRACE(m.nombre);
        QStringList toma;
        for (const QMetaProperty& p : miembros(m.formulario()))
            toma << QLatin1String(p.name());
        const SolicitudModulo pedido = SolicitudPorDefecto(QLatin1String(m.nombre), &llamador);
        EXPECT_FALSE(pedido.isEmpty());
        for (auto it = pedido.cbegin(); it != pedido.cend(); ++it)
            EXPECT_TRUE(toma.contains(it.key())) << it.key().toStdString() << " is no member of the module";
    }
    EXPECT_TRUE(SolicitudPorDefecto(QStringLiteral("Otro"), &llamador).isEmpty());
}
