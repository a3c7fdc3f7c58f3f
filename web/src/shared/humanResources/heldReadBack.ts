import { goneReadBack, recordsReadBack, type ReadBack } from '../attemptKeys/index.ts'

// The service knows no human-resources write by a key. What one changes is
// read before it is first sent and again after no answer: it landed when the
// record has come to hold what the write asks (a status reached, the values
// sent, a record gone) since it was first sent.
export function heldReadBack<Body, Held, Result>(
  read: (body: Body, signal: AbortSignal) => Promise<Held>,
  reached: (held: Held, body: Body) => boolean,
  result: Result,
  where: string,
): ReadBack<Body, Result> {
  return {
    read: async (body, signal) => ({ held: await read(body, signal) }),
    where,
    landed: (before, after, body) => (!reached((before as { held: Held }).held, body) && reached((after as { held: Held }).held, body) ? { result } : null),
  }
}

// A save of a record: one without an id is new (a record holding its fields
// that the service did not hold before), one with an id replaces that record
// (it now holds the fields sent).
export interface RecordSave<Fields> {
  id: number | null
  fields: Fields
}

export function savedReadBack<Row, Fields>(
  rows: (signal: AbortSignal) => Promise<readonly Row[]>,
  idOf: (row: Row) => number,
  holds: (row: Row, fields: Fields) => boolean,
  where: string,
): ReadBack<RecordSave<Fields>, unknown> {
  const replaced = heldReadBack(async (save: RecordSave<Fields>, signal) => (await rows(signal)).some((row) => idOf(row) === save.id && holds(row, save.fields)), (held) => held, null, where)
  const created = recordsReadBack(async (save: RecordSave<Fields>, signal) => (await rows(signal)).filter((row) => holds(row, save.fields)).map(idOf), () => null, where)
  return {
    where,
    read: (save, signal) => (save.id === null ? created : replaced).read(save, signal),
    landed: (before, after, save) => (save.id === null ? created : replaced).landed(before, after, save),
  }
}

// A removal: the record is no longer listed.
export const removedReadBack = <Row,>(rows: (signal: AbortSignal) => Promise<readonly Row[]>, idOf: (row: Row) => number, where: string): ReadBack<{ id: number }, unknown> =>
  goneReadBack(async (removal: { id: number }, signal) => (await rows(signal)).some((row) => idOf(row) === removal.id), null, where)
