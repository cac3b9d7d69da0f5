/*
 * Saves a movement from the editor while a relay between session and server cuts the connection at
 * a chosen moment around the commit. The tests compare the message shown with what was stored, so
 * that a movement is neither lost unnoticed nor saved twice.
 */
#include "faults/relay.h"
#include "lineup/lineup_house.h"

namespace quimbara::test {
namespace {

class ConnectionCutFault : public LineupHouse {
 protected:
  void SetUp() override {
    LineupHouse::SetUp();
    // The port must be set before abrirconexion(), or the session would not go through the relay.
    sesion().puerto = relay_.port();
    sesion().abrirconexion();
    option("Command2");
    lineup_.select(0).click("Command1");
  }

  // Movements, their amount, and entries of the usage log.
  QString stored() {
    return value(
        "SELECT count(*), coalesce(sum(monto_mov), 0), (SELECT count(*) FROM bitacora) "
        "FROM movimientos");
  }

  void expectUnsavedAndThenSavedOnce(Relay::Cut cut, Fault reported) {
    relay_.cut(cut);
    addMovement("D1", "2", "500");
    EXPECT_THAT(messages(), ElementsAre(errorMessage(reported)));
    EXPECT_EQ(stored(), "0|0|0");

    // The editor still holds the entry, so it is saved again without retyping; a count of 1 shows
    // that the first try left no row.
    editor_.click("Grabar");
    EXPECT_THAT(messages(), ElementsAre(kMovementSaved));
    EXPECT_EQ(stored(), "1|500|1");
    EXPECT_EQ(figures(lineup_)[0], "A|0|0|0|0|0|500|500");
  }

  Relay relay_{qEnvironmentVariable("QUIMBARA_PORT"), "ACTMOV"};
};

TEST_F(ConnectionCutFault, BeforeTheCommitNothingIsStored) {
  expectUnsavedAndThenSavedOnce(Relay::Cut::BeforeCommit, Fault::Unreachable);
}

TEST_F(ConnectionCutFault, CommitThatNeverArrivedIsReportedAsUnknownAndCanBeRepeated) {
  expectUnsavedAndThenSavedOnce(Relay::Cut::LosingTheCommit, Fault::OutcomeUnknown);
}

TEST_F(ConnectionCutFault, CommitThatArrivedIsReadBackAndReportedAsSaved) {
  // Here the row is already stored and a repeat would add a second, so the editor has to close.
  relay_.cut(Relay::Cut::LosingTheAnswerToTheCommit);
  addMovement("D1", "2", "500");
  EXPECT_THAT(messages(), ElementsAre(kMovementSaved));
  EXPECT_FALSE(editor_.isOpen());
  EXPECT_EQ(stored(), "1|500|1");
  EXPECT_EQ(figures(lineup_)[0], "A|0|0|0|0|0|500|500");
  EXPECT_THAT(movements_.activate().rows(), ElementsAre(Has("D1|2.- Prestamo|500,00|")));
}

}  // namespace
}  // namespace quimbara::test
