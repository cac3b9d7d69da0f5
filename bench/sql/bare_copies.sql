-- Makes "<table>_bare" of each table given: its columns, defaults, checks, keys, indexes and
-- foreign keys (those to another table so copied point at the copy), without our triggers: the same
-- work as a sale without them. The date and time of a ticket, which a trigger fills in, are the
-- defaults of the copy. In pg_temp, since the benchmarks make it in a transaction that they roll
-- back.
CREATE FUNCTION pg_temp.bare_copies(tablas text[]) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  t text;
  c record;
BEGIN
  FOREACH t IN ARRAY tablas LOOP
    EXECUTE format('CREATE TABLE %I (LIKE %I INCLUDING ALL)', t || '_bare', t);
  END LOOP;
  FOR c IN SELECT conrelid::regclass::text AS tabla, confrelid::regclass::text AS otra, conname,
                  pg_get_constraintdef(oid) AS definicion
           FROM pg_constraint WHERE contype = 'f' AND conrelid::regclass::text = ANY (tablas)
  LOOP
    IF c.otra = ANY (tablas) THEN
      c.definicion := replace(c.definicion, 'REFERENCES ' || c.otra || '(',
                              'REFERENCES ' || c.otra || '_bare(');
    END IF;
    EXECUTE format('ALTER TABLE %I ADD CONSTRAINT %I %s', c.tabla || '_bare', c.conname,
                   c.definicion);
  END LOOP;
  IF 'tickets' = ANY (tablas) THEN
    ALTER TABLE tickets_bare ALTER fechaticket SET DEFAULT current_date,
                             ALTER horaticket SET DEFAULT localtime;
  END IF;
END $$;
