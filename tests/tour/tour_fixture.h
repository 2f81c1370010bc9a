#pragma once
// The whole program on a heavy user's data (the full data set of
// talven_demo --completa), its main window at the two sizes people use
// (1024 x 768 and 1440 x 900): every window a user opens, measured with the
// font metrics of what it shows. The data set is made once and kept under
// the build folder; each run of this executable works on one copy of it.
#include "platform/forms/form.h"
#include "support/fake_services.h"
#include "support/full_data_set.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class TourTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static const QSize kTamanos[2];

    // The main window shown at that size, nothing else open.
    void principalA(const QSize& tamano);

    // What the layout check finds in every window open now, each line led
    // by `donde`; an empty list when all is well.
    static QStringList fallas(const QString& donde);
    // The same, expected empty.
    static void revisar(const QString& donde);

    // A module form opened from the main window's File menu, as a user does.
    platform::Form& abrirModulo(const QString& modulo);
    // An item of the main window's menus chosen by its caption.
    static bool elegirMenu(const QString& caption);
    // What a modal form shows is measured while it is open, then it closes.
    void medirModal(const QString& nombre, const QString& donde);

    static void cerrarTodoMenosPrincipal();

    testing_support::FakeServices fakes;
    static std::unique_ptr<full_data::WorkingFolder> s_carpeta;
};
