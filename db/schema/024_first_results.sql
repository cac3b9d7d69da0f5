-- A draw's first result closes it for good: a sales point's sale or void that commits after it
-- counts for nothing, and none is stored after it, through any withdrawal and new result
-- (db/procedures/sales_commits.sql). A withdrawal takes the draw's row of premiar away, and with
-- it the moment it first had a result, so that moment is kept here, and only deleting the lottery
-- takes it away. A draw recorded before results kept their moment (schema 009) has none: it is
-- closed, and its sales are fenced by its closing time.
--
-- Each sales point's line of a draw keeps its verdict once processing sees it committed, whether
-- it could win that day or not: a correction may bring the result to its number once the server
-- has forgotten when it committed. Writing every line of a day would cost processing many times
-- over, so a line that came too late keeps its verdict with itself, and the lines judged in time
-- are those of the snapshot kept here (juzgadas), the last processing's of the draw. A new result
-- of the draw takes both from here (grabapremios()).
CREATE TABLE primeros_resultados (
  cod_lot     varchar(3) REFERENCES loterias ON DELETE CASCADE,
  fechapremio date,
  grabado_el  timestamp,
  juzgadas    pg_snapshot,
  PRIMARY KEY (fechapremio, cod_lot)
);
ALTER TABLE premiar ADD juzgadas pg_snapshot;

INSERT INTO primeros_resultados (cod_lot, fechapremio, grabado_el)
SELECT cod_lot, fechapremio, grabado_el FROM premiar;
