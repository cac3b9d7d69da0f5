/*
 * Types bad texts and oddly written amounts into the boxes of the windows, and checks that each is
 * refused in words or stored as typed, with the other tables untouched. kEditors tells how to
 * reach each editor of one record; the fixture opens it, fills it with a record that would be
 * accepted and finds the row that a save wrote. Windows that edit no single record are driven by
 * tables inside their own tests. The last fixture damages the program's files instead and then
 * tries to log in.
 */
#include <QHeaderView>

#include "core/ventana.h"
#include "platform/system/files.h"
#include "support/house.h"

namespace quimbara::test {
namespace {

using testing::Not;

// Between them they try quotes, markup, placeholders of QString::arg, wildcards of LIKE, letters
// outside ASCII, numbers too large or negative, an exponent, a lone point and a text longer than a
// column may hold.
const QStringList kBadTexts{"O'Hara \"x\" \\",
                            "<b>&amp;%1$1",
                            "';DELETE FROM ven_lot;--",
                            "%_",
                            "ñÁü€",
                            "999999999999999999999999999999999999999999",
                            "99999999",
                            "-5",
                            "1e9",
                            ".",
                            QString(300, u'W')};
// Pasted, as what no key types.
const QStringList kPastedTexts{QString("N") + QChar(0) + "UL", "A\tB", "A\nB"};

// What a box that takes no character it cannot store holds after that was typed or pasted.
void expectStorable(const Screen& window, const QString& box) {
  // PostgreSQL text cannot hold the null character, so the box has to drop it before a save is
  // even tried.
  EXPECT_FALSE(window.text(box).contains(QChar(0))) << "a box took a character it cannot store";
}

// One editor of a single record: how to reach it, the table it writes and the boxes that take
// figures. Windows, buttons and boxes go by their object names. An editor whose amountBox is null
// takes part in BadInputTest only.
struct EditorCase {
  const char* editor;
  const char* table;
  const char* opener;   // a registered window
  QStringList buttons;  // pressed in turn, each in the window that the last one opened
  const char* save = "Grabar";
  // One box that takes an amount, the column it is stored in, and whether it is a rate (0 to 100).
  const char* amountBox = nullptr;
  const char* amountColumn = nullptr;
  // When set, the amounts above 100 in kTypedAmounts are expected to be refused: 1234.5 and 1250.
  bool rate = false;
  // In Form9, for example, "Check9" is clicked to show "sencillo_pares".
  const char* reveal = nullptr;      // clicked to show that box
  const char* amountName = nullptr;  // as its messages call it
  // One box that takes a rate, with the same.
  const char* rateBox = nullptr;
  const char* rateColumn = nullptr;
  const char* rateName = nullptr;
};

// Boxes that are shown and never saved.
const QStringList kNotStored{"dup00002.Text33"};

// GoogleTest finds this by the type of its argument and names a failing case by its editor;
// otherwise it would print the bytes of the struct.
void PrintTo(const EditorCase& each, std::ostream* out) { *out << each.editor; }

// The path differs by entry. Form43 is its own opener and needs no button; two "Command1" pass
// through a window in between; in Form28's entry "Grabar" is both the button that opens the editor
// and, by default, the one that saves. editaven_imp has a single figure, so its amount and its
// rate are the same box.
const EditorCase kEditors[] = {
    {"Form35", "operador", "Form32", {"Nuevo"}, "Nuevo"},
    {"Form9",
     "loterias",
     "Form5",
     {"Nuevo"},
     "Grabar",
     "sencillo_pares",
     "sencillo_par",
     false,
     "Check9",
     "Premio",
     "comision_pares",
     "comispar",
     "Comision  Vta"},
    {"Form7", "jugadas", "form2", {"Nuevo"}},
    {"Form8", "jugadeta", "Form6", {"Nuevo"}},
    {"dup00002",
     "dupletas",
     "DUP00001",
     {"Modificar"},
     "Grabar",
     "limite",
     "limite",
     false,
     nullptr,
     "Limite Número",
     "comision",
     "comision",
     "Comision  Vta"},
    {"Form11",
     "vendedor",
     "Form3",
     {"Nuevo"},
     "Grabar",
     "Text26",
     "lim_ter",
     false,
     nullptr,
     "Limites",
     "Text18",
     "comi_ter",
     "Comision  Vta"},
    {"Form13", "usuarios", "Form4", {"Nuevo"}},
    {"editaven_imp",
     "vend_imp",
     "masterven_imp",
     {"Agregar"},
     "Grabar",
     "Text1",
     "porcentaje_impuesto",
     true,
     nullptr,
     "Porcentaje",
     "Text1",
     "porcentaje_impuesto",
     "Porcentaje"},
    {"Form12",
     "ven_lot",
     "Form44",
     {"XPButton2"},
     "Grabar",
     "Text16",
     "lim_ter",
     false,
     nullptr,
     "Límite Terminal",
     "impuesto",
     "impuesto",
     "% Impuesto"},
    {"Form16",
     "vendespec",
     "paramvendespe",
     {"XPButton2"},
     "Grabar",
     "Text3",
     "lim_tri",
     false,
     nullptr,
     "Límite Triple",
     "Text5",
     "comi_tri",
     "Comisión Triple"},
    {"Form10",
     "lotespec",
     "Form46",
     {"XPButton2"},
     "Grabar",
     "Text1",
     "minimo_tri",
     false,
     nullptr,
     "Monto Mínimo Triple",
     "Text5",
     "comi_tri",
     "Comisión Triple"},
    {"Form43",
     "parametros_banca",
     "Form43",
     {},
     "Grabar",
     "Text6",
     "montom",
     false,
     nullptr,
     "Monto Minimo Juego",
     "Text4",
     "tasa_venta",
     "% Imp. a las Ventas"},
    {"editacuenta", "cuentas", "mastercuenta", {"Nuevo"}},
    {"editagasto", "gastos", "mastergastos", {"Command1", "Command1"}},
    {"Form52", "movimientos", "Form51", {"Command1", "Command1"}},
    {"Form28", "movimientos", "Form27", {"Grabar"}},
};

// What a box says of each typed text: the amount stored, or why it is refused.
struct TypedCase {
  // Just one of stored and fault is filled: an empty fault means that the amount is accepted.
  QString typed, stored, fault;
};

// The comma is the decimal mark and the point may group thousands. "12.50" can only be a decimal,
// and "1.234,50" is settled by its comma, but "1.250" could be 1250 or 1.25 and is refused. The
// stored side is written without trailing zeros, to compare with Decimal::plain().
const TypedCase kTypedAmounts[] = {{"12,50", "12.5", ""},
                                   {"12.50", "12.5", ""},
                                   {"1.234,50", "1234.5", ""},
                                   {"1250", "1250", ""},
                                   {"1,2,3", "", "no es un monto válido"},
                                   {"1e2", "", "no es un monto válido"},
                                   {"-0.01", "", "no puede ser negativo"},
                                   {"1.250", "", "es ambiguo: escriba \"1.250,00\" o \"1,25\""},
                                   {"12,3456", "", "no puede tener más de tres decimales"}};

// For instance, "Porcentaje" with "no puede ser negativo" gives: El valor de "Porcentaje" no puede
// ser negativo.
QString refusal(const QString& name, const QString& fault) {
  return QString("El valor de \"%1\" %2").arg(name, fault);
}

// Equal as text, without regard to case or outer spaces, or equal as numbers, so that "-5" matches
// "-5.00". The number has to be tested first: two texts that are both no number would otherwise
// compare as equal.
bool sameValue(const QString& typed, const QString& stored) {
  const auto number = Decimal::parse(typed);
  return typed.trimmed().compare(stored.trimmed(), Qt::CaseInsensitive) == 0 ||
         (number && number == Decimal::parse(stored));
}

// The boxes that a user could type into at this moment. An editable combo box is recognised by its
// Qt property; a widget without that property answers false.
QStringList entryBoxes(const Screen& screen) {
  QStringList names;
  for (QWidget* widget : screen.window().findChildren<QWidget*>()) {
    const bool takesText = dynamic_cast<ui::TextBox*>(widget) ||
                           dynamic_cast<ui::TextArea*>(widget) ||
                           widget->property("editable").toBool();
    if (takesText && widget->isVisible() && widget->isEnabled() &&
        !widget->property("readOnly").toBool()) {
      names << widget->objectName();
    }
  }
  return names;
}

// A query for a digest of each table that a window has no business with. Any save may log its use
// and make the row of a turn that it takes (cerrojos); a draw's first result is kept apart from it.
QString digestOfTablesBut(const QString& table) {
  return QString(R"(
      SELECT tablename, md5(query_to_xml(format('SELECT sum(hashtext(t::text)) FROM %I t',
                                                tablename), false, false, '')::text)
      FROM pg_tables WHERE schemaname = 'public' AND tablename NOT IN ('bitacora', 'cerrojos', '%1')
        AND NOT ('%1' = 'premiar' AND tablename = 'primeros_resultados')
      ORDER BY 1)")
      .arg(table);
}

// Keeps one editor open between tries and reopens it when a save has closed it. A row that a save
// adds is deleted again, so the next try can add the same key.
class BadInputTest : public SampleHouseTest, public testing::WithParamInterface<EditorCase> {
 protected:
  // The editor, holding a record that it would save.
  void openFilled() {
    // A record left over from an earlier try may hold a bad text, so the editor is never filled as
    // it stands.
    if (editor_.isOpen()) editor_.close();
    // launcher_ names no window until reachEditor() has pressed a button, so the first call walks
    // the whole path and later ones press just its last button. With Form43, which has no buttons,
    // it stays so, and last() is not called on an empty list.
    if (!launcher_.isOpen()) {
      reachEditor();
    } else {
      launcher_.click(GetParam().buttons.last());
    }
    editor_.activate();
    for (const QString& name : entryBoxes(editor_)) {
      // Only what is empty is filled, so the values that the editor proposes stay. A key gets a
      // longer code than the "7" that serves other boxes, both as a text and as a number.
      auto* box = dynamic_cast<ui::TextBox*>(&editor_.get(name));
      if (box && box->text().isEmpty()) editor_.type(name, box->isKey() ? "77777" : "7");
    }
    for (QComboBox* combo : editor_.window().findChildren<QComboBox*>()) {
      // A list still without a choice would make the record incomplete; hidden, disabled or empty
      // ones are passed over.
      if (combo->currentText().isEmpty() && combo->count() > 0 && combo->isVisible() &&
          combo->isEnabled()) {
        editor_.pick(combo->objectName(), {});
      }
    }
  }

  // Saves, and gives the cells of the row written, or its cell of that column; none when the
  // editor refused.
  QStringList save(const QString& column = {}) {
    const QString table = GetParam().table;
    // PostgreSQL keeps in xmin the transaction that wrote each version of a row. The values noted
    // before the save therefore tell its rows apart afterwards, whether they were inserted or
    // updated.
    const QString versions = "SELECT xmin FROM " + table;
    const QStringList before = sql(versions);
    editor_.click(GetParam().save);
    said_ = messages();
    EXPECT_THAT(said_, Not(Contains(Has(errorMessageWithoutNumber()))));

    // With an empty table the list is '{}', and <> ALL of an empty array is true, so any row found
    // later counts as new.
    const QString isNew = " WHERE xmin::text <> ALL ('{" + before.join(',') + "}')";
    const qsizetype written = sql(versions + isNew).size();
    // An insert gives written 1 and added 1, an update 1 and 0, a refusal 0 and 0. A negative
    // count means that a row went missing.
    const qsizetype added = sql(versions).size() - before.size();
    EXPECT_LE(written, 1) << "a neighbouring row changed";
    EXPECT_TRUE(added == 0 || added == written) << "a row was lost";
    if (written == 0) {
      EXPECT_THAT(said_, Not(IsEmpty())) << "refused without a word";
      EXPECT_TRUE(editor_.isOpen()) << "closed without saving";
    }
    // The keys of to_jsonb() are the column names, which PostgreSQL folds to lower case when they
    // are created unquoted. Without a column, each cell of the row comes back as one string.
    const QString ofColumn = column.isEmpty() ? QString() : " AND key = lower('" + column + "')";
    const QStringList cells =
        sql("SELECT value FROM " + table + " t, jsonb_each_text(to_jsonb(t))" + isNew + ofColumn);
    // Comes after the cells have been read. An updated row is left as saved, and the next call
    // notes its new xmin.
    if (added > 0) sql("DELETE FROM " + table + isNew);
    return cells;
  }

  QStringList otherTables() { return sql(digestOfTablesBut(GetParam().table)); }

  const Screen editor_{GetParam().editor};
  QStringList said_;  // by the last save

 private:
  void reachEditor() {
    // The same record goes to each opener, with the fields of a seller and of a lottery together.
    Screen front = open(GetParam().opener, db::Record()
                                               .set("codvendedor", "00001")
                                               .set("nombre_vend", "Agencia El Samán")
                                               .set("comision_jefe", 0)
                                               .set("cod_lot", "AST")
                                               .set("desc_lot", "Astral de la Noche"));
    for (const QString& button : GetParam().buttons) {
      // launcher_ ends as the window that holds the last button, not as the opener: with two
      // buttons it is the window in between, from which openFilled() can reopen the editor with
      // one click.
      launcher_ = front.click(button);
      front = Screen(QApplication::activeWindow()->objectName());
    }
  }

  Screen launcher_{"none yet"};
};

TEST_P(BadInputTest, IsRefusedInWordsOrStoredAsTyped) {
  sql("DELETE FROM vend_imp WHERE codvendedor = '00001'");  // so that he can be given a tax
  openFilled();
  const QStringList boxes = entryBoxes(editor_);
  // Taken before the first save and compared after the last text, so one comparison covers all the
  // tries. The editor's own table is watched by the counts in save() instead.
  const QStringList others = otherTables();
  ASSERT_THAT(boxes, Not(IsEmpty()));
  // Shows that the filled record is good by itself; otherwise an editor that refuses everything
  // would pass.
  ASSERT_THAT(save(), Not(IsEmpty())) << "the sound record must be accepted";

  for (const QString& name : boxes) {
    // Holds what the box kept, not what was typed, since its filter may turn several texts into
    // the same one.
    QSet<QString> tried;
    for (const QString& text : kBadTexts + kPastedTexts) {
      SCOPED_TRACE((name + " <- " + text.left(45)).toStdString());
      // A box starts from a fresh record, so the bad text of the box before it cannot be the cause
      // of a refusal. After that the editor is reopened only when a save has closed it.
      if (tried.isEmpty() || !editor_.isOpen()) openFilled();
      if (kPastedTexts.contains(text)) {
        editor_.paste(name, text);
        expectStorable(editor_, name);
      } else {
        editor_.type(name, text);
      }
      // A list stores the code of its item, and a password its hash.
      QWidget& box = editor_.get(name);
      // echoMode is 0 for plain display, and also for a widget that lacks the property, so any
      // other value marks a hidden entry.
      const bool storedAsTyped = !box.inherits("QComboBox") && !box.property("echoMode").toInt() &&
                                 !kNotStored.contains(GetParam().editor + ('.' + name));
      const QString held = editor_.text(name);
      if (tried.contains(held)) continue;  // the box's own filter left the same
      tried << held;

      const QStringList cells = save();
      // A refusal has been checked inside save(), and a blank may be stored as a default or a
      // null.
      if (cells.isEmpty() || !storedAsTyped || isBlank(held)) continue;
      // The table does not say which column a box fills, so a match in any cell of the row is
      // enough.
      EXPECT_TRUE(std::ranges::any_of(cells, std::bind_front(sameValue, held)))
          << held.toStdString() << " was stored as " << cells.join('|').toStdString();
    }
  }
  EXPECT_EQ(otherTables(), others);
}

// A suite of its own, so that it can run over fewer editors than BadInputTest with the same
// fixture.
class AmountBoxTest : public BadInputTest {};

TEST_P(AmountBoxTest, ReadsAnAmountAsTheHouseWritesItAndRefusesWhatItIsNotNamingTheField) {
  sql("DELETE FROM vend_imp WHERE codvendedor = '00001'");
  // A copy, because the expectation is replaced below for a rate.
  for (TypedCase each : kTypedAmounts) {
    SCOPED_TRACE(each.typed.toStdString());
    // With a rate, "1250" turns from accepted to refused, while "12,50" stays as it is. A case
    // that already has a fault counts as 0 here and keeps its own message.
    if (GetParam().rate && Decimal::from(each.stored.isEmpty() ? "0" : each.stored) > 100) {
      each = {each.typed, "", "no puede ser mayor de 100"};
    }
    openFilled();
    // Clicked only while the box is hidden, since one more click could hide it again.
    if (GetParam().reveal && !editor_.shows(GetParam().amountBox)) editor_.click(GetParam().reveal);
    editor_.type(GetParam().amountBox, each.typed);
    QStringList stored;
    // Brings the cell to the form used in kTypedAmounts: a column with three decimals gives 12.500
    // for 12.5.
    for (const QString& cell : save(GetParam().amountColumn)) {
      stored << Decimal::from(cell).plain();
    }
    if (!each.fault.isEmpty()) {
      // Exactly one message, so a second complaint about the same amount fails too.
      EXPECT_THAT(said_, ElementsAre(refusal(GetParam().amountName, each.fault)));
    }
    // save() gives no cells when nothing was written, so the empty list proves that the refused
    // amount did not reach the table.
    EXPECT_EQ(stored, each.fault.isEmpty() ? QStringList{each.stored} : QStringList());
  }
}

TEST_P(AmountBoxTest, RefusesARateAbove100NamingTheField) {
  sql("DELETE FROM vend_imp WHERE codvendedor = '00001'");
  // Both sides of the limit: 100 itself is accepted, and 100,001 exceeds it by the smallest step
  // that three decimals allow.
  for (const QString typed : {"100,001", "100"}) {
    SCOPED_TRACE(typed.toStdString());
    openFilled();
    if (GetParam().reveal && !editor_.shows(GetParam().rateBox)) editor_.click(GetParam().reveal);
    editor_.type(GetParam().rateBox, typed);
    QStringList stored;
    for (const QString& cell : save(GetParam().rateColumn)) stored << Decimal::from(cell).plain();
    if (typed == "100") {
      EXPECT_EQ(stored, QStringList{"100"});
    } else {
      EXPECT_THAT(said_, ElementsAre(refusal(GetParam().rateName, "no puede ser mayor de 100")));
      EXPECT_THAT(stored, IsEmpty());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Editors, BadInputTest, testing::ValuesIn(kEditors));

// The movement and expense editors, some of which store whole amounts, have tables of their own.
std::vector<EditorCase> editorsWithAnAmountBox() {
  std::vector<EditorCase> editors;
  // The tests of AmountBoxTest use amountBox and rateBox without a check for null. Each entry that
  // has the first also has the second, so one condition serves both.
  std::ranges::copy_if(kEditors, std::back_inserter(editors),
                       [](const EditorCase& each) { return each.amountBox != nullptr; });
  return editors;
}

INSTANTIATE_TEST_SUITE_P(Editors, AmountBoxTest, testing::ValuesIn(editorsWithAnAmountBox()));

// The windows that act on what is typed without being the editor of one record.
TEST_F(SampleHouseTest, OtherWindowsTakeBadInputWithoutAnErrorOrDamage) {
  const auto draw = [this](int row) {
    // The row is copied into the handler, which runs after draw() has returned. Row 0 leads to
    // premiar_animal and row 4 to Form17.
    return [=, this] { open("Form38").click("Option1").select(row).click("Command1"); };
  };
  const auto column = [this] {
    auto seller = db::Record().set("codvendedor", "00001").set("nombre_vend", "");
    // Emits the signal that a click on the heading would give, which opens Form45 for that column
    // of the seller's lotteries.
    emit open("Form44", seller.set("comision_jefe", 0))
        .get<QTableView>("DataGrid1")
        .horizontalHeader()
        ->sectionClicked(3);
  };
  // The table is the one that the window may change. Where it is empty, as for pagaticket, the
  // digest covers all but the two tables that any save may touch.
  const struct {
    const char *window, *table, *action;
    ui::Handler reach;
  } cases[] = {
      {"Form18", "mensajes", "Command1", [this] { open("Form18"); }},
      {"Form14", "bloqueos", "Grabar", [this] { open("Form14").tick("List1", "A13"); }},
      {"pagaticket", "", "Eliminar", [this] { open("pagaticket").pick("VEND", "00001"); }},
      {"editaserial", "", "Command1", [this] { open("registroserial").click("Modificar"); }},
      {"Form45", "ven_lot", "XPButton1", column},
      {"Form48", "ven_lot", "XPButton1",
       [this] { open("Form48").tick("List1", "00002").click("Label27"); }},
      {"premiar_animal", "premiar", "Premiar", draw(0)},
      {"Form17", "premiar", "Premiar", draw(4)},
      {"premiar_par_animales", "premiar", "Premiar", [this] { open("premiar_par_animales"); }},
  };
  for (const auto& each : cases) {
    const Screen window(each.window);
    // Taken before the window is reached, so that a change made by opening it shows as well.
    const QStringList others = sql(digestOfTablesBut(each.table));
    each.reach();
    for (const QString& name : entryBoxes(window.activate())) {
      for (const QString& text : kBadTexts + kPastedTexts) {
        SCOPED_TRACE((each.window + ('.' + name) + " <- " + text.left(45)).toStdString());
        if (!window.isOpen()) each.reach();
        if (kPastedTexts.contains(text)) {
          window.paste(name, text);
          expectStorable(window, name);
        } else {
          window.type(name, text);
        }
        window.click(each.action);
        // Either a refusal or a save will do here; only a message of that kind fails.
        EXPECT_THAT(messages(), Not(Contains(Has(errorMessageWithoutNumber()))));
      }
    }
    if (window.isOpen()) window.close();
    EXPECT_EQ(sql(digestOfTablesBut(each.table)), others) << each.window;
  }
}

// The windows that act on an amount without being the editor of one record.
TEST_F(SampleHouseTest, OtherWindowsReadAnAmountAsTheHouseWritesIt) {
  // The section picks the column that Form45 then edits: 2 for "Lim. Ter." and 3 for "Comi. Ter.",
  // both through the same box.
  const auto column = [this](int section) {
    return [=, this] {
      auto seller = db::Record().set("codvendedor", "00001").set("nombre_vend", "");
      emit open("Form44", seller.set("comision_jefe", 0))
          .get<QTableView>("DataGrid1")
          .horizontalHeader()
          ->sectionClicked(section);
    };
  };
  const auto bulk = [this] { open("Form48").tick("List1", "00002").click("Label27"); };
  const struct {
    const char *window, *box, *name, *action, *stored;  // the query gives what was stored
    ui::Handler reach;
    bool rate = false;
  } windows[] = {
      {"Form14", "Text2", "Monto a Limitar", "Grabar",
       "SELECT monto_bloq FROM bloqueos WHERE numero_bloq = '13'",
       [this] { open("Form14").tick("List1", "A13").type("Text1", "13"); }},
      {"Form45", "Text4", "Lim. Ter.", "XPButton1",
       "SELECT DISTINCT lim_ter FROM ven_lot WHERE codvendedor = '00001'", column(2)},
      {"Form45", "Text4", "Comi. Ter.", "XPButton1",
       "SELECT DISTINCT comi_ter FROM ven_lot WHERE codvendedor = '00001'", column(3), true},
      {"Form48", "lim_num_a", "Limite", "XPButton1",
       "SELECT DISTINCT lim_numa FROM ven_lot WHERE codvendedor = '00002'", bulk},
      {"Form48", "comision_pares", "Comision  Vta", "XPButton1",
       "SELECT DISTINCT comispar FROM ven_lot WHERE codvendedor = '00002'", bulk, true},
  };
  std::vector<TypedCase> cases(std::begin(kTypedAmounts), std::end(kTypedAmounts));
  // Good as an amount and too high as a rate, so one entry tests both: the windows marked as rates
  // turn it into a refusal below.
  cases.push_back({"100,001", "100.001", ""});
  for (const auto& window : windows) {
    for (TypedCase each : cases) {
      SCOPED_TRACE(
          QString("%1 %2 <- %3").arg(window.window, window.name, each.typed).toStdString());
      if (window.rate && each.fault.isEmpty() && Decimal::from(each.stored) > 100) {
        each = {each.typed, "", "no puede ser mayor de 100"};
      }
      // Puts the columns back to 0 before each amount, so that a value left by the last one cannot
      // pass for this one.
      sql("DELETE FROM bloqueos; UPDATE ven_lot SET lim_ter = 0, lim_numa = 0, comi_ter = 0, "
          "comispar = 0");
      window.reach();
      const Screen screen(window.window);
      screen.type(window.box, each.typed).click(window.action);
      const QStringList said = messages();
      EXPECT_THAT(said, Not(Contains(Has(errorMessageWithoutNumber()))));
      QStringList stored;
      for (const QString& cell : sql(window.stored)) stored << Decimal::from(cell).plain();
      if (each.fault.isEmpty()) {
        // The queries on ven_lot use DISTINCT, so a single value also shows that all the rows of
        // the seller took it.
        EXPECT_EQ(stored, QStringList{each.stored});
      } else {
        EXPECT_THAT(said, ElementsAre(refusal(window.name, each.fault)));
        // The ven_lot columns still hold the 0 set above. bloqueos has no row after a refusal, and
        // Each() holds for an empty list.
        EXPECT_THAT(stored, testing::Each(QString("0")));
      }
      if (screen.isOpen()) screen.close();
    }
  }
}

class DamagedFileTest : public ProgramTest {
 protected:
  // An empty file, all byte values, one very long line, UTF-16 with its byte order mark, broken
  // section syntax, and values that are too long or out of range. The UTF-16 sample needs its
  // length of 8, as it would otherwise end at its first null byte.
  static QList<QByteArray> damages() {
    QByteArray everyByte;
    // 37 is odd, so its multiples modulo 256 run through all 256 values before any repeats; 4096
    // steps do this 16 times.
    for (int byte = 0; byte < 4096; ++byte) everyByte += static_cast<char>(byte * 37);
    return {"",
            everyByte,
            QByteArray(200'000, 'x'),
            QByteArray("\xFF\xFE[\0C\0o\0", 8),
            "[Comunicaciones\nDIRIP_1\n=\n[\n]\n\"\n[Acceso]\nusuario=/\nclave",
            "[Comunicaciones]\nDIRIP_1=' host=x\nBDONLine=" + QByteArray(5000, '\xF1') +
                "\n[Acceso]\nusuario=99999999999/-1/x/\nclave=1/2/"};
  }

  // Types the server and the database by hand, first showing their boxes with the key combination
  // if they are hidden. The main window is returned whether or not the login worked, so callers
  // ask isOpen().
  Screen tryToLogIn() {
    const Screen login = start();
    if (!login.shows("Text3")) {
      login.press(Qt::Key_F2, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    }
    login.type("Text1", "ADMIN").type("Text2", adminPassword());
    login.type("Text3", "127.0.0.1").type("Text4", database()).click("Command1");
    return Screen("Form1");
  }
};

TEST_F(DamagedFileTest, SettingsAndServerListCanBeTypedOverAndAreRememberedAgain) {
  for (const QByteArray& damage : damages()) {
    SCOPED_TRACE(damage.left(30).toPercentEncoding().toStdString());
    sys::writeFile(file("QUIMBA.INI"), damage);
    sys::writeFile(file("server.txt"), damage);
    // A width read from a damaged file must not stretch the window beyond this.
    EXPECT_LE(start().window().width(), 1366);
    EXPECT_TRUE(tryToLogIn().isOpen());
    // Only the password is typed this time, so the user, server and database have to come from
    // what the login before it saved.
    start().type("Text2", adminPassword()).click("Command1");
    EXPECT_TRUE(Screen("Form1").isOpen());
  }
}

TEST_F(DamagedFileTest, InstallationFileRefusesTheLoginInWords) {
  for (const QByteArray& damage : damages()) {
    SCOPED_TRACE(damage.left(30).toPercentEncoding().toStdString());
    sys::writeFile(file("instalacion.ini"), damage);
    // The same entries log in successfully in the test above, so the refusal comes from this file.
    EXPECT_FALSE(tryToLogIn().isOpen());
    // Two messages are expected: any first one, then the last of the list.
    EXPECT_THAT(messages(), ElementsAre(testing::_, kNoServerMessages.last()));
  }
}

}  // namespace
}  // namespace quimbara::test
