-- Large objects, which nothing of the house makes or uses: a sales point's login made them before
-- it was refused them (docs/installing.md). Each stays, and takes room, until it is removed: as
-- the program's login, SELECT lo_unlink(oid) with its number.
SELECT oid, lomowner::regrole AS dueno, 'nothing of the house uses it' AS falta
FROM pg_largeobject_metadata ORDER BY 1
