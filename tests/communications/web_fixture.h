/*
 * Gives each web test a fresh program folder with category GENERAL selected and its database path
 * kept in categoria. SetUp clears the frame procedures and then registers the accessories and
 * communications ones, so the windows find their handlers. The helpers write and read TFavoritos
 * rows directly, make picture files, list a combo box's items and pick the loads out of the fake
 * web view's calls. TearDown unloads whichever of the three windows is still loaded and lets the
 * event loop turn before handing over to the base fixture.
 */
#pragma once
// The web window and the favourite-site tiles over a fresh program folder:
// the category GENERAL with favourites written straight into its
// TFavoritos, real picture files, the fake web view and boxes.
#include "accessories/FrmLibImgSel.h"
#include "accessories/accessories_wiring.h"
#include "communications/FrmIconWeb.h"
#include "communications/FrmSysWeb.h"
#include "communications/communications_wiring.h"
#include "frame/frame_hooks.h"
#include "platform/db/database.h"
#include "platform/db/path_resolver.h"
#include "platform/db/recordset.h"
#include "platform/forms/controls.h"
#include "shared/ModFuncion.h"
#include "shared/conexion.h"
#include "shared/globales.h"
#include "support/fake_services.h"
#include "support/program_folder_fixture.h"

#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class WebFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        // Clearing before registering means procedures left by an earlier test cannot answer calls
        // in this one.
        clearFrameProcedures();
        registerAccessoriesProcedures();
        registerCommunicationsProcedures();
        GL_Categoria = QStringLiteral("GENERAL");
        // favorito and favoritos open the database at this resolved path, not at the literal name.
        categoria = db::resolveCaseInsensitive(carpeta() + QStringLiteral("Ids/GENERAL.mdb"));
    }
    void TearDown() override
    {
        // Unload is called only on forms that say they are loaded.
        for (platform::Form* f : std::initializer_list<platform::Form*>{&FrmSysWeb(), &FrmIconWeb(), &FrmLibImgSel()})
            if (f->IsLoaded())
                f->Unload();
        QTest::qWait(0); // windows go at the next turn of the loop
        clearFrameProcedures();
        ProgramFolderFixture::TearDown();
    }

    void favorito(const QString& direccion, int indice, const QString& imagen)
    {
        db::Database base = db::Database::open(categoria, PasswordBases());
        ASSERT_TRUE(base.isSet());
        // The VALUES list has no column names, so it depends on the table's column order: address,
        // tile, picture. Both texts go through TextoSQL, and the tile index is written as a bare
        // number.
        base.execute(QStringLiteral("INSERT INTO TFavoritos VALUES (%1, %2, %3)")
                         .arg(TextoSQL(direccion))
                         .arg(indice)
                         .arg(TextoSQL(imagen)));
        base.close();
    }
    // The stored favourites as "address|tile|picture", in table order.
    QStringList favoritos()
    {
        QStringList filas;
        db::Database base = db::Database::open(categoria, PasswordBases());
        db::Recordset rs = base.openRecordset(QStringLiteral("TFavoritos"));
        // Fields are read by position, 0 to 2, so each row follows the same column order as
        // favorito.
        for (; !rs.Eof(); rs.MoveNext())
            filas << rs.Fields(0).Value().toString() + QLatin1Char('|') + rs.Fields(1).Value().toString()
                         + QLatin1Char('|') + rs.Fields(2).Value().toString();
        rs.Close();
        base.close();
        return filas;
    }
    // A small picture file in the program folder.
    QString imagen(const QString& nombre, const QColor& color)
    {
        // A 32 by 24 picture of one colour. QImage::save takes the format from the name's suffix,
        // and a failed save is reported while the path is still returned.
        QImage img(32, 24, QImage::Format_RGB32);
        img.fill(color);
        const QString ruta = carpeta() + nombre;
        EXPECT_TRUE(img.save(ruta));
        return ruta;
    }
    QStringList lista(QComboBox* c)
    {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        return items;
    }
    // QStringList::filter matches anywhere in the text, so "load about:blank" from the home button
    // counts as a load too.
    QStringList cargas() const { return fakes.web.calls.filter(QStringLiteral("load ")); }

    testing_support::FakeServices fakes;
    QString categoria;
};
