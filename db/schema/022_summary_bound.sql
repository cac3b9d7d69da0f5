-- What a seller's lines of a date could ever put into his summary, voided lines included, since
-- processing brings back a ticket whose void came too late: their amounts (vendido) and the
-- bounds of their largest prizes (tope, of tope_de_premio). While both fit in an amount, so do
-- the summary's sales and commission (a rate is at most 100) and, on the factors of the sale, its
-- prizes and net; a sales point's sale is refused when, with it, either would not
-- (sales_bounds.sql), and processing books no prizes that the summary could not hold. Lines
-- stored before their bound was recorded bring only their amounts.
ALTER TABLE resumen_diario ADD vendido numeric NOT NULL DEFAULT 0,
                           ADD tope numeric NOT NULL DEFAULT 0;

INSERT INTO resumen_diario AS r (vendedor, fecha, lineas, ventas, comision, premios, vendido, tope)
SELECT vendedor, fechaticket, 0, 0, 0, 0, sum(monto), sum(tope_de_premio)
FROM tickdeta GROUP BY vendedor, fechaticket
ON CONFLICT (vendedor, fecha) DO UPDATE SET vendido = excluded.vendido, tope = excluded.tope;
