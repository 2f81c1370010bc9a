#include "platform/widgets/date_box.h"
#include "platform/widgets/datepicker.h"
#include "platform/widgets/monthview.h"
#include "support/fake_services.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <QTableView>
#include <QTest>
#include <QTextCharFormat>
#include <gtest/gtest.h>

using namespace platform;

// Dates print as dates in a failure.
inline void PrintTo(const QDate& d, std::ostream* os) { *os << d.toString(Qt::ISODate).toStdString(); }

namespace {

// The centre of the day cell showing `day` of the shown month.
QPoint dayCell(QCalendarWidget* cal, int day)
{
    auto* view = cal->findChild<QTableView*>();
    QAbstractItemModel* m = view->model();
    // Cells run row by row; the month starts at the first cell showing 1.
    bool inMonth = false;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) {
            const int d = m->data(m->index(r, c)).toInt();
            inMonth = inMonth || d == 1;
            if (inMonth && d == day)
                return view->visualRect(m->index(r, c)).center();
        }
    return {};
}

// The centre of the first day cell of a page: a day of the month before.
QPoint firstCell(QCalendarWidget* cal)
{
    auto* view = cal->findChild<QTableView*>();
    QAbstractItemModel* m = view->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->data(m->index(r, 0)).toInt() > 0)
            return view->visualRect(m->index(r, 0)).center();
    return {};
}

} // namespace

TEST(MonthView, DraggingSelectsARangeOnlyWhenMultiSelectIsOn)
{
    MonthView mv;
    mv.resize(300, 220);
    mv.setValue(QDate(2024, 3, 5));
    mv.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mv));
    QCalendarWidget* cal = mv.calendar(0);
    ASSERT_FALSE(dayCell(cal, 10).isNull());
    QWidget* vp = cal->findChild<QTableView*>()->viewport();
    QSignalSpy sel(&mv, &MonthView::SelChange), click(&mv, &MonthView::DateClick);

    auto drag = [&](int from, int to) {
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, dayCell(cal, from));
        QMouseEvent move(QEvent::MouseMove, dayCell(cal, to), vp->mapToGlobal(dayCell(cal, to)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, dayCell(cal, to));
    };

    mv.setMultiSelect(true);
    drag(10, 14);
    EXPECT_EQ(mv.SelStart(), QDate(2024, 3, 10));
    EXPECT_EQ(mv.SelEnd(), QDate(2024, 3, 14));
    EXPECT_EQ(mv.Value(), QDate(2024, 3, 14));
    ASSERT_GE(sel.count(), 1);
    EXPECT_EQ(sel.last().at(0).toDate(), QDate(2024, 3, 10));
    EXPECT_EQ(click.count(), 1);

    drag(20, 12); // backwards gives the same ordered range
    EXPECT_EQ(mv.SelStart(), QDate(2024, 3, 12));
    EXPECT_EQ(mv.SelEnd(), QDate(2024, 3, 20));

    mv.setMultiSelect(false);
    drag(3, 7);
    EXPECT_EQ(mv.SelStart(), mv.SelEnd());
    EXPECT_EQ(mv.SelStart(), mv.Value());
}

TEST(MonthView, CodeSetsValueRangeBoldDaysAndColumns)
{
    MonthView mv;
    QSignalSpy sel(&mv, &MonthView::SelChange);
    mv.setMultiSelect(true);
    mv.setSelRange(QDate(2024, 1, 31), QDate(2024, 1, 3));
    EXPECT_EQ(mv.SelStart(), QDate(2024, 1, 3));
    EXPECT_EQ(mv.SelEnd(), QDate(2024, 1, 31));
    EXPECT_EQ(sel.count(), 0) << "changes from code are not the user's";

    mv.setDayBold(QDate(2024, 1, 6), true);
    EXPECT_TRUE(mv.DayBold(QDate(2024, 1, 6)));
    EXPECT_EQ(mv.calendar(0)->dateTextFormat(QDate(2024, 1, 6)).fontWeight(), QFont::Bold);
    mv.setDayBold(QDate(2024, 1, 6), false);
    EXPECT_FALSE(mv.DayBold(QDate(2024, 1, 6)));

    mv.setMonthColumns(2);
    mv.setValue(QDate(2024, 12, 24));
    ASSERT_EQ(mv.MonthColumns(), 2);
    EXPECT_EQ(mv.calendar(1)->monthShown(), 1);
    EXPECT_EQ(mv.calendar(1)->yearShown(), 2025);
    EXPECT_EQ(mv.calendar(0)->locale().language(), QLocale::Spanish);
}

TEST(DatePicker, HoldsNoDateAndTellsUserChangesFromCodeChanges)
{
    DatePicker dp;
    QSignalSpy change(&dp, &DatePicker::Change), value(&dp, &DatePicker::valueChanged);
    dp.setValue(QDate(2024, 2, 29));
    EXPECT_EQ(dp.Value().toDate(), QDate(2024, 2, 29));
    dp.setValue(QVariant());
    EXPECT_TRUE(dp.isNull());
    EXPECT_FALSE(dp.Value().isValid());
    EXPECT_FALSE(dp.date().isValid());
    EXPECT_EQ(dp.editor()->currentText(), "") << "no date shows an empty box";
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(value.count(), 2);

    // The user types a date into the empty box: the box answers it at
    // once, and tells the change as the date is taken (the box left).
    dp.show();
    dp.editor()->setFocus();
    QTest::keyClicks(dp.editor(), "1/7/2023");
    EXPECT_EQ(dp.Value().toDate(), QDate(2023, 7, 1));
    EXPECT_EQ(dp.editor()->currentText(), "01/07/2023");
    EXPECT_EQ(change.count(), 0);
    EXPECT_TRUE(dp.commitTyped());
    EXPECT_EQ(dp.Value().toDate(), QDate(2023, 7, 1));
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(value.count(), 3);

    // The user deletes it again.
    QTest::keyClick(dp.editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(dp.editor(), Qt::Key_Delete);
    EXPECT_TRUE(dp.isNull());
    EXPECT_TRUE(dp.commitTyped());
    EXPECT_TRUE(dp.isNull());
    EXPECT_EQ(change.count(), 2);
}

// A date typed over another passes through other whole dates, and may end
// as no date at all: the value the window was told stays the one taken
// last, and only a date the box takes is told.
TEST(DatePicker, TellsOnlyTheDatesItTakes)
{
    testing_support::FakeServices fakes;
    fakes.dialogs.acceptInformationBoxes(true);
    DatePicker dp;
    dp.setValue(QDate(2024, 3, 20));
    dp.show();
    dp.editor()->setFocus();
    QSignalSpy change(&dp, &DatePicker::Change), value(&dp, &DatePicker::valueChanged);

    QTest::keyClick(dp.editor(), Qt::Key_Home); // the day
    QTest::keyClicks(dp.editor(), "31");
    EXPECT_EQ(dp.editor()->currentText(), "31/03/2024");
    EXPECT_EQ(dp.date(), QDate(2024, 3, 31)) << "the box answers what it shows";
    QTest::keyClicks(dp.editor(), "022024");
    EXPECT_EQ(dp.editor()->currentText(), "31/02/2024");
    EXPECT_FALSE(dp.date().isValid());
    EXPECT_FALSE(dp.commitTyped());
    ASSERT_EQ(fakes.dialogs.messages().size(), 1);
    EXPECT_TRUE(fakes.dialogs.messages()[0].text.startsWith("ERROR: 31/02/2024 no es una Fecha valida."));
    EXPECT_EQ(change.count(), 0);
    EXPECT_EQ(value.count(), 0);

    // Mended, the date is told once, as it is taken.
    QTest::keyClick(dp.editor(), Qt::Key_Home);
    QTest::keyClicks(dp.editor(), "21");
    QTest::keyClick(dp.editor(), Qt::Key_Right);
    QTest::keyClicks(dp.editor(), "03");
    EXPECT_EQ(change.count(), 0);
    EXPECT_TRUE(dp.commitTyped());
    EXPECT_EQ(dp.Value().toDate(), QDate(2024, 3, 21));
    EXPECT_EQ(change.count(), 1);
    ASSERT_EQ(value.count(), 1);
    EXPECT_EQ(value.at(0).at(0).toDate(), QDate(2024, 3, 21));
}

TEST(DatePicker, CheckBoxStandsForTheDate)
{
    DatePicker dp;
    dp.setCheckBox(true);
    dp.setValue(QDate(2024, 5, 1));
    dp.show();
    EXPECT_TRUE(dp.checkWidget()->isChecked());
    QSignalSpy change(&dp, &DatePicker::Change), click(&dp, &DatePicker::Click);
    dp.checkWidget()->click();
    EXPECT_TRUE(dp.isNull());
    EXPECT_FALSE(dp.editor()->isEnabled());
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(click.count(), 1);
    dp.checkWidget()->click();
    EXPECT_EQ(dp.Value().toDate(), QDate(2024, 5, 1)) << "checking again brings the date back";

    dp.setValue(QVariant());
    EXPECT_FALSE(dp.checkWidget()->isChecked());
    EXPECT_EQ(change.count(), 2) << "a value from code is not a user change";
}

// A range to the last day the date boxes take: the calendars mark the days
// they show, whatever the range's length, and mark again the days of each
// page they turn to; nothing else is kept.
TEST(MonthView, AFarRangeMarksOnlyTheDaysShown)
{
    MonthView mv;
    mv.setMonthColumns(2);
    mv.setMultiSelect(true);
    mv.setSelRange(QDate(2026, 12, 16), QDate(9999, 12, 31));
    EXPECT_EQ(mv.SelStart(), QDate(2026, 12, 16));
    EXPECT_EQ(mv.SelEnd(), QDate(9999, 12, 31));

    const auto marcado = [](QCalendarWidget* cal, const QDate& d) {
        return cal->dateTextFormat(d).background().style() != Qt::NoBrush;
    };
    // At most the six weeks a page shows and a little on either side.
    constexpr qsizetype kPocos = 70;
    for (int c = 0; c < 2; ++c) {
        QCalendarWidget* cal = mv.calendar(c);
        SCOPED_TRACE(c);
        EXPECT_LE(cal->dateTextFormat().size(), kPocos);
        const QDate pagina(cal->yearShown(), cal->monthShown(), 1);
        EXPECT_EQ(marcado(cal, pagina.addDays(20)), pagina.addDays(20) >= QDate(2026, 12, 16));
    }
    EXPECT_FALSE(marcado(mv.calendar(0), QDate(2026, 12, 15)));
    EXPECT_TRUE(marcado(mv.calendar(0), QDate(2026, 12, 16)));

    // A page turned to, far inside the range, is marked as it comes.
    mv.calendar(0)->setCurrentPage(5000, 6);
    EXPECT_EQ(mv.calendar(1)->yearShown(), 5000);
    EXPECT_EQ(mv.calendar(1)->monthShown(), 7);
    for (int c = 0; c < 2; ++c) {
        EXPECT_TRUE(marcado(mv.calendar(c), QDate(5000, 6 + c, 15))) << c;
        EXPECT_LE(mv.calendar(c)->dateTextFormat().size(), kPocos) << c;
    }

    // Back to one day: nothing is marked.
    mv.setMultiSelect(false);
    for (int c = 0; c < 2; ++c)
        EXPECT_TRUE(mv.calendar(c)->dateTextFormat().isEmpty()) << c;
}

// The two months side by side are always a month and the next one; at the
// last month the calendars hold, the month before it comes first.
TEST(MonthView, TwoColumnsShowConsecutiveMonthsUpToTheLast)
{
    MonthView mv;
    mv.setMonthColumns(2);
    const auto pagina = [&](int c) {
        return QStringLiteral("%1/%2").arg(mv.calendar(c)->monthShown()).arg(mv.calendar(c)->yearShown()).toStdString();
    };
    const struct {
        QDate dia;
        const char* primero;
        const char* segundo;
    } casos[] = {
        {QDate(2024, 12, 24), "12/2024", "1/2025"},
        {QDate(9999, 11, 30), "11/9999", "12/9999"},
        {QDate(9999, 12, 31), "11/9999", "12/9999"},
        {QDate(100, 1, 1), "1/100", "2/100"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dia.toString(Qt::ISODate).toStdString());
        mv.setValue(c.dia);
        EXPECT_EQ(pagina(0), c.primero);
        EXPECT_EQ(pagina(1), c.segundo);
        EXPECT_EQ(mv.Value(), c.dia);
    }
    // Turning either calendar to the last month keeps the pair.
    mv.setValue(QDate(9999, 6, 1));
    mv.calendar(0)->setCurrentPage(9999, 12);
    EXPECT_EQ(pagina(0), "11/9999");
    EXPECT_EQ(pagina(1), "12/9999");
    // A day picked in the second month leaves the first where it was.
    mv.setValue(QDate(2024, 3, 5));
    mv.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mv));
    QCalendarWidget* segundo = mv.calendar(1);
    QTest::mouseClick(segundo->findChild<QTableView*>()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      dayCell(segundo, 10));
    EXPECT_EQ(mv.Value(), QDate(2024, 4, 10));
    EXPECT_EQ(pagina(0), "3/2024");
    EXPECT_EQ(pagina(1), "4/2024");
}

// A date refused says what is wrong with it, part by part.
TEST(DatePicker, ARefusalNamesWhatIsWrongWithTheDate)
{
    testing_support::FakeServices fakes;
    fakes.dialogs.acceptInformationBoxes(true);
    DatePicker dp;
    dp.setValue(QDate(2024, 3, 20));
    dp.show();
    const struct {
        const char* tecleado;
        const char* motivo;
    } casos[] = {
        {"00/00/0000", "El dia debe estar entre 1 y 31.\r\nEl mes debe estar entre 1 y 12.\r\n"
                       "El año debe estar entre 100 y 9999."},
        {"00/05/2024", "El dia debe estar entre 1 y 31."},
        {"45/12/1990", "El dia debe estar entre 1 y 31."},
        {"14/13/1990", "El mes debe estar entre 1 y 12."},
        {"14/12/0050", "El año debe estar entre 100 y 9999."},
        {"31/02/2026", "El dia debe estar entre 1 y 28 en febrero de 2026."},
        {"29/02/23", "El dia debe estar entre 1 y 28 en febrero de 2023."},
        {"31/04/2024", "El dia debe estar entre 1 y 30 en abril de 2024."},
        {"14/12", "Ingrese la fecha como dia/mes/año. ej: 14/12/1990"},
        {"14/12/199", "Ingrese la fecha como dia/mes/año. ej: 14/12/1990"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        dp.editor()->setFocus();
        QTest::keyClick(dp.editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dp.editor(), QLatin1String(c.tecleado));
        const qsizetype antes = fakes.dialogs.messages().size();
        EXPECT_FALSE(dp.commitTyped());
        ASSERT_EQ(fakes.dialogs.messages().size(), antes + 1);
        EXPECT_EQ(fakes.dialogs.messages().last().text.toStdString(),
                  (QStringLiteral("ERROR: ") + QLatin1String(c.tecleado) + QStringLiteral(" no es una Fecha valida.\r\n")
                   + QString::fromUtf8(c.motivo))
                      .toStdString());
    }
}

// Every calendar holds the days a date box takes, 01/01/0100 to 31/12/9999:
// its year box stops there, a page before the first is not shown, and
// neither a click nor a key at the first page names an earlier day.
TEST(Calendars, HoldTheDaysADateBoxTakes)
{
    MonthView uno, dos;
    dos.setMonthColumns(2);
    DateBox caja;
    const struct {
        const char* cual;
        QCalendarWidget* cal;
    } calendarios[] = {{"month view", uno.calendar(0)},
                       {"first of two months", dos.calendar(0)},
                       {"second of two months", dos.calendar(1)},
                       {"date box", caja.calendar()}};
    for (const auto& c : calendarios) {
        SCOPED_TRACE(c.cual);
        EXPECT_EQ(c.cal->minimumDate(), QDate(100, 1, 1));
        EXPECT_EQ(c.cal->maximumDate(), QDate(9999, 12, 31));
        auto* anio = c.cal->findChild<QSpinBox*>();
        ASSERT_NE(anio, nullptr);
        EXPECT_EQ(anio->minimum(), 100);
        EXPECT_EQ(anio->maximum(), 9999);
    }

    // A day before the first, given by code, is the first.
    uno.setValue(QDate(50, 3, 15));
    EXPECT_EQ(uno.Value(), QDate(100, 1, 1));
    EXPECT_EQ(uno.calendar(0)->yearShown(), 100);

    // A page turned to year 50 (as its year box did) shows the first months
    // instead, and a day clicked there is a day of year 100.
    dos.setValue(QDate(2024, 3, 5));
    dos.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dos));
    QCalendarWidget* primero = dos.calendar(0);
    QWidget* dias = primero->findChild<QTableView*>()->viewport();
    primero->setCurrentPage(50, 3);
    EXPECT_EQ(primero->yearShown(), 100);
    EXPECT_EQ(primero->monthShown(), 1);
    EXPECT_EQ(dos.calendar(1)->monthShown(), 2);
    QSignalSpy click(&dos, &MonthView::DateClick);
    QTest::mouseClick(dias, Qt::LeftButton, Qt::NoModifier, dayCell(primero, 15));
    ASSERT_EQ(click.count(), 1);
    EXPECT_EQ(click.at(0).at(0).toDate(), QDate(100, 1, 15));

    // On the first page, the days of December 99 it shows take no click, and
    // the button of the month before leaves the pages where they are.
    dos.setValue(QDate(100, 1, 1));
    QTest::mouseClick(dias, Qt::LeftButton, Qt::NoModifier, firstCell(primero));
    EXPECT_EQ(click.count(), 1);
    EXPECT_EQ(dos.Value(), QDate(100, 1, 1));
    if (auto* antes = primero->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")))
        antes->click();
    EXPECT_EQ(primero->yearShown(), 100);
    EXPECT_EQ(primero->monthShown(), 1);

    // The date box's calendar, on its first day: Left and Enter pick that
    // day still.
    QSignalSpy elegido(&caja, &DateBox::picked);
    caja.showDate(QDate(100, 1, 1));
    caja.show();
    caja.showPopup();
    auto* tabla = caja.calendar()->findChild<QTableView*>();
    QTest::keyClick(tabla, Qt::Key_Left);
    QTest::keyClick(tabla, Qt::Key_Up);
    QTest::keyClick(tabla, Qt::Key_Return);
    ASSERT_EQ(elegido.count(), 1);
    EXPECT_EQ(elegido.at(0).at(0).toDate(), QDate(100, 1, 1));
}
