-- A hundred sales of five lines, one in each of five lotteries. After the names of the tables
-- comes nothing, for the tables themselves, or "_bare", for their copies without our triggers. The
-- totals of the tickets, checked as a sale commits, are checked at the end, since the benchmarks
-- roll the sales back. Their numbers are above those of the large house.
DO $$ BEGIN
  FOR n IN 1..100 LOOP
    INSERT INTO tickets%1 (nroticket, vendedor, usuario, montoticket)
    VALUES ('9' || lpad(n::text, 9, '0'), '00001', 'CAJA1', 50);
    INSERT INTO tickdeta%1 (nroticket, vendedor, fechaticket, cod_lot, num_normal, monto_normal)
    SELECT '9' || lpad(n::text, 9, '0'), '00001', current_date, 'L0' || i, '12', 10
    FROM generate_series(1, 5) i;
  END LOOP;
  SET CONSTRAINTS ALL IMMEDIATE;
END $$
