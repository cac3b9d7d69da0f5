-- What the back office takes turns on (db/procedures/locks.sql): a row for each thing and key,
-- made as it is first needed, or here for the results of each day of the year. Locking a row needs
-- the right to update it, which only the program's login has, where any login can take an
-- advisory lock and so hold the back office up.
CREATE TABLE cerrojos (
  recurso text NOT NULL,
  clave   text NOT NULL,
  PRIMARY KEY (recurso, clave)
);
INSERT INTO cerrojos SELECT 'sorteos', dia FROM generate_series(1, 366) dia;
