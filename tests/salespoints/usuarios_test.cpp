/*
 * Tests the users of the sales points: the list in Form4, its editor Form13, the permission
 * windows Form31 and permisoespejo, and the workstation settings in Form20. Actions start from the
 * row selected in Form4, by key or by button, and the tests then compare messages, lists and
 * stored columns. Since a user is identified by seller and code together, most checks look at the
 * other user as well. Permissions are kept as one text, and their tests trace how it is read into
 * ticks and written back.
 */
#include <QAbstractButton>
#include <QLineEdit>

#include "support/house.h"

namespace quimbara::test {
namespace {

const QString kDeleteQuestion = "¿Deseas Eliminar la información Seleccionada?";
// Compared in full with the window's message, so the spelling has to match it letter for letter.
const QString kRequired =
    "Los Campos: Vendedor, Ususario, Estado, Clave y Tipo de Usuario son Requeridos";

// Two sellers have a user of the same code, so whatever goes by half of the key shows.
class PointUsersTest : public EmptyHouseTest {
 protected:
  void SetUp() override {
    EmptyHouseTest::SetUp();
    // The permissions of the second user mix blanks and lower case on purpose of the reading test,
    // and his missing address fields are null.
    sql(R"(INSERT INTO vendedor (codvendedor, nombre_vend, clave_vend, permisovendedor)
           VALUES ('00001', 'Uno', 'k', NULL), ('00002', 'Dos', 'k', '0102');
           INSERT INTO usuarios VALUES
             ('00001', 'CAJA', 'Ana', 'Calle 1', '555', 'a@example.com', 'uno', '1', 'F7-R'),
             ('00002', 'CAJA', 'Luis', NULL, NULL, NULL, 'dos', '3', 'F10- f2-c F3-A'))");
    logIn();
    option("Command14");
  }

  const Screen master_{"Form4"};
  const Screen editor_{"Form13"};
};

TEST_F(PointUsersTest, AddIsRefusedUntilItsFieldsAreRightAndKeepsWhatWasTyped) {
  const struct {
    QString control, text, message;
  } cases[] = {
      {"Combo1", "", kRequired},    {"Text1", " ", kRequired},   {"Text6", "", kRequired},
      {"Combo2", "4", kRequired},   {"Combo3", "", kRequired},   {"Combo1", "NADIE", kProblema},
      {"Text1", "caja", kProblema}, {"Text2", "O'Hara", kExito},
  };
  for (const auto& [control, text, message] : cases) {
    master_.select(1).press(Qt::Key_F2);
    editor_.pick("Combo1", "00002 - Dos").type("Text1", "NUEVO7").type("Text6", "clave");
    editor_.type("Text3", "d").type("Text4", "t").type("Text5", "e");
    editor_.type(control, text).press(Qt::Key_Return);
    EXPECT_THAT(messages(), ElementsAre(message)) << control.toStdString();
    // After a refusal the editor stays open with what was typed; only success closes it.
    EXPECT_EQ(editor_.isOpen(), message != kExito);
  }
  // NUEVO7 is stored as NUEVO, cut to five characters, and is found in spite of lower case and a
  // trailing blank.
  EXPECT_EQ(value("SELECT * FROM dspusr('3', 'nuevo ', '00002')"),
            "00002|Dos|NUEVO|O'Hara|d|t|e|1|clave|");
  EXPECT_EQ(master_.rows().size(), 3);
  EXPECT_EQ(master_.currentRow(), 0);
  EXPECT_EQ(value("SELECT operador, accion, descripcion FROM bitacora"),
            "ADMIN|AGREGAR|Usuario NUEVO del vendedor 00002");
}

TEST_F(PointUsersTest, SuspendedUserWhoseNameIsEditedKeepsEverythingElse) {
  // The editor has no field for this column, so saving must not clear it.
  sql("UPDATE usuarios SET claveoffline = 'off'");
  master_.select(1);
  EXPECT_EQ(master_.text("Text3"), "");
  EXPECT_EQ(master_.text("Combo1"), "00002 - Dos");
  EXPECT_EQ(master_.text("Combo2"), "3");
  // Text typed into the list window must not reach the editor: the stored password stays "dos".
  // The seller and the code form the key, so they are locked while editing.
  master_.type("Text1", "OTRO").type("Text6", "otra").press(Qt::Key_F4);
  EXPECT_FALSE(editor_.enabled("Text1") || editor_.enabled("Combo1"));
  EXPECT_EQ(editor_.text("Combo2"), "3.- Suspendido");
  for (const Screen& screen : {master_, editor_}) {
    EXPECT_EQ(screen.get<QLineEdit>("Text6").echoMode(), QLineEdit::Password);
  }
  editor_.type("Text2", "Luisa").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre(kExito));
  EXPECT_THAT(sql(R"(SELECT nombre_usua, estado_usua, clave_usua, permisos, claveoffline
                     FROM usuarios ORDER BY codvendedor)"),
              ElementsAre("Ana|1|uno|F7-R|off", "Luisa|3|dos|F10- f2-c F3-A|off"));
  EXPECT_EQ(master_.text("Text2"), "Luisa");
}

TEST_F(PointUsersTest, DeleteTakesTheSelectedRowAndLeavesHisTickets) {
  sql("INSERT INTO tickets (nroticket, vendedor, usuario) VALUES ('1', '00002', 'CAJA')");
  answer(ui::Answer::No);
  // The seller field says 00001 while the row of 00002 is selected; the deletion has to go by the
  // row. The first F3 is declined, the second accepted.
  master_.select(1).type("Combo1", "00001").press(Qt::Key_F3).press(Qt::Key_F3);
  EXPECT_THAT(messages(), ElementsAre(kDeleteQuestion, kDeleteQuestion, kExito));
  EXPECT_THAT(master_.rows(), ElementsAre("00001|Uno|CAJA|Ana"));
  EXPECT_EQ(value("SELECT count(*) FROM tickets"), "1");

  sql("DELETE FROM usuarios");
  // The row shown no longer exists in the table. The failed deletion still refreshes the list and
  // clears the fields.
  master_.click("Eliminar");
  EXPECT_THAT(messages(), ElementsAre(kDeleteQuestion, kProblema));
  EXPECT_THAT(master_.rows(), IsEmpty());
  EXPECT_EQ(master_.text("Combo1") + master_.text("Text1") + master_.text("Text6"), "");
  // With no user selected, these keys must open nothing.
  master_.press(Qt::Key_F3).press(Qt::Key_F4).press(Qt::Key_F5);
  EXPECT_FALSE(editor_.isOpen() || Screen("Form31").isOpen());
}

TEST_F(PointUsersTest, UserPermissionsAreStoredAsTheSalesPointsReadThem) {
  const Screen rights("Form31");
  // Removing permisos from the row as JSON leaves all other columns to be compared before and
  // after.
  const QString others = "SELECT to_jsonb(u) - 'permisos' FROM usuarios u ORDER BY codvendedor";
  const QString before = value(others);
  master_.select(1).press(Qt::Key_F5);
  // Of the stored text only F10- and F3- are recognised; the lower-case f2-c is not.
  EXPECT_THAT(rights.ticked("List1"), ElementsAre("F3-Anular Ticket", "F10-Mensajeria"));
  // Ticking toggles: F3 was on and goes off, while A., F2 and F4 go on and F10 stays.
  rights.tick("List1", "A.").tick("List1", "F2").tick("List1", "F3").tick("List1", "F4");
  master_.select(0);  // neither the ticks nor their owner may change with this
  rights.click("Command1");
  EXPECT_THAT(messages(), ElementsAre(kExito));
  EXPECT_THAT(sql("SELECT permisos FROM usuarios ORDER BY codvendedor"),
              ElementsAre("F7-R", "F2-CF4-PF10-A.-C"));
  EXPECT_EQ(value(others), before);
}

TEST_F(PointUsersTest, SellerPermissionsAreStoredAsTheSalesPointsReadThem) {
  const Screen rights("permisoespejo");
  open("Form3").select(1).click("Command44");
  EXPECT_EQ(rights.text("Label2"), "00002 - Dos");
  // The codes are searched for anywhere in the text, so 0102 also ticks 10, from its second and
  // third characters.
  EXPECT_THAT(rights.ticked("List1"), ElementsAre(Has("01"), Has("02"), Has("10 .- Reporte")));
  // 02 and 10 go off, F10 and 05 go on. Each code is stored as two characters and a dash, so F10
  // is written as F1-.
  rights.tick("List1", "02").tick("List1", "10").tick("List1", "F10").tick("List1", "05");
  rights.click("Command1");
  EXPECT_THAT(sql("SELECT permisovendedor FROM vendedor ORDER BY codvendedor"),
              ElementsAre("NULL", "01-05-F1-"));

  Screen("Form3").select(0).click("Command44");
  // With the seller gone there is no row to update, and the window must report that.
  sql("DELETE FROM vendedor");
  rights.click("Command1");
  EXPECT_THAT(messages(), ElementsAre(kExito, kProblema));
}

TEST_F(PointUsersTest, WorkstationOfOneUserIsSavedWithItsDefaults) {
  const Screen station("Form20");
  sql("UPDATE usuarios SET dirip_2 = 'servidor.example.com'");
  EXPECT_FALSE(master_.shows("Command2"));
  // The button is hidden, so it is clicked through the widget itself.
  master_.select(1).get<QAbstractButton>("Command2").click();
  EXPECT_EQ(station.title(),
            "Configuración de la Estación de Trabajo para > 00002 - Dos - CAJA Luis");
  EXPECT_EQ(station.text("Text6"), "40");
  // Three digits are typed but only 80 is stored.
  station.type("Text6", "805").click("Grabar");
  EXPECT_THAT(messages(), ElementsAre("Se Actualizo Correctamente..."));
  // Only a saved workstation has a tipoletra, so the single row proves that the other CAJA was
  // left alone. Fields not filled in get their defaults, and the dirip_2 stored before is kept.
  EXPECT_EQ(value(R"(SELECT codvendedor, nrocolumnas, tipoletra, puertoprinter, modotrabajo,
                            dirip_1, dirip_2 FROM usuarios WHERE tipoletra IS NOT NULL)"),
            "00002|80|N|LPT1|0|127.0.0.1|servidor.example.com");
}

TEST_F(Gallery, PointUsers) {
  const Screen master = open("Form4").select(2).photograph().click("Modificar");
  Screen("Form13").photograph().close();
  master.click("Command1");
  Screen("Form31").photograph();
  master.get<QAbstractButton>("Command2").click();
  Screen("Form20").photograph();
  open("Form3").click("Command44");
  Screen("permisoespejo").photograph();
}

}  // namespace
}  // namespace quimbara::test
