-- The bound of a line's largest prize at the terms of its sale (premio_tope(), to three decimals),
-- which preparar_linea() records as it stores the line: a sales point's line is checked by the
-- sum of its ticket's, and reads them with the amounts it already sums.
ALTER TABLE tickdeta ADD tope_de_premio numeric NOT NULL DEFAULT 0;
