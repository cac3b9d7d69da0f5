-- The turns that a date's sales share and its results take alone, apart from the results' own
-- (011): a result waits for the sales being stored only so long, and a sale left open by a sales
-- point holds up no result. Kept for each day of the year, so that no sale makes one.
INSERT INTO cerrojos SELECT 'ventas', dia FROM generate_series(1, 366) dia;
