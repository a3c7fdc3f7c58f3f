import { z } from 'zod'
import { record } from '../../../platform/api/memberNames.ts'
import { removedReadBack, savedReadBack } from '../../../shared/humanResources/heldReadBack.ts'
import { humanResourcesRead, humanResourcesRemove, humanResourcesSave } from '../../../shared/humanResources/humanResourcesService.ts'

// Payroll banks and pension managers: the same code-and-name record under
// two paths, each with its own id member and its own words.
export interface MasterRecord {
  id: number
  code: string
  name: string
}

export interface MasterKind {
  key: 'banks' | 'pension-managers'
  path: string
  idMember: 'bankId' | 'id'
  title: string
  noun: string
  addLabel: string
  saved: string
  saveFailed: string
  deleted: string
  deleteFailed: string
  deleteTitle: string
}

export const PayrollBanks: MasterKind = {
  key: 'banks',
  path: 'payroll/banks',
  idMember: 'bankId',
  title: 'Payroll banks',
  noun: 'payroll bank',
  addLabel: 'Add bank',
  saved: 'Payroll bank saved',
  saveFailed: 'Unable to save payroll bank',
  deleted: 'Payroll bank deleted',
  deleteFailed: 'Unable to delete an assigned payroll bank',
  deleteTitle: 'Delete payroll bank?',
}

export const PensionManagers: MasterKind = {
  key: 'pension-managers',
  path: 'payroll/pension-managers',
  idMember: 'id',
  title: 'Pension managers',
  noun: 'pension manager',
  addLabel: 'Add pension manager',
  saved: 'Pension manager saved',
  saveFailed: 'Unable to save pension manager',
  deleted: 'Pension manager deleted',
  deleteFailed: 'Unable to delete an assigned pension manager',
  deleteTitle: 'Delete pension manager?',
}

export const CodeLimit = 10
export const NameLimit = 70

const words = z.union([z.string(), z.number()]).transform(String).nullable().catch('').transform((value) => value ?? '')
const readerOf = (kind: MasterKind) =>
  z
    .array(record({ [kind.idMember]: z.coerce.number(), code: words, name: words }))
    .nullable()
    .catch([])
    .transform((rows) => (rows ?? []).map((row) => ({ id: Number(row[kind.idMember]), code: String(row.code), name: String(row.name) })))

const collator = new Intl.Collator(undefined, { numeric: true, sensitivity: 'base' })

// Sorted by code, ascending unless reversed.
export function byCode(rows: readonly MasterRecord[], descending = false): MasterRecord[] {
  const sign = descending ? -1 : 1
  return [...rows].sort((a, b) => sign * collator.compare(a.code, b.code))
}

export interface MasterFields {
  code: string
  name: string
}

// What a save sends, or the first thing wrong with it.
export function masterBody(code: string, name: string): { body: MasterFields } | { problem: string } {
  const body = { code: code.trim(), name: name.trim() }
  if (body.code === '') return { problem: 'Enter a code.' }
  if (body.code.length > CodeLimit) return { problem: `A code has at most ${String(CodeLimit)} characters.` }
  if (body.name === '') return { problem: 'Enter a name.' }
  if (body.name.length > NameLimit) return { problem: `A name has at most ${String(NameLimit)} characters.` }
  return { body }
}

// The service knows no save or removal of either by a key: after no answer the list is read again.
function operationsOf(kind: MasterKind) {
  const read = humanResourcesRead(kind.path, readerOf(kind))
  const list = (signal?: AbortSignal) => read({ signal })
  const where = `the ${kind.title.toLowerCase()}`
  return {
    list,
    save: humanResourcesSave(kind.path),
    remove: humanResourcesRemove(kind.path),
    saved: savedReadBack(list, (row: MasterRecord) => row.id, (row, fields: MasterFields) => row.code === fields.code && row.name === fields.name, where),
    removed: removedReadBack(list, (row: MasterRecord) => row.id, where),
  }
}
const Operations = { banks: operationsOf(PayrollBanks), 'pension-managers': operationsOf(PensionManagers) }

// A kind's save and removal as their endpoints declare them, for `useWrite`, and how each is read back.
export const masterWrites = (kind: MasterKind) => Operations[kind.key]

export const MasterService = {
  list: (kind: MasterKind) => Operations[kind.key].list(),
  // Sent only through the write road, which adds its key to the body.
  save: (kind: MasterKind, id: number | null, body: MasterFields, signal?: AbortSignal) => Operations[kind.key].save(id, body, signal),
} as const
