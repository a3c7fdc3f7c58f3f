import type { DeclaredWrite } from '../../platform/api/endpoint.ts'
import type { RecordWriteOptions } from './useRecordWrite.ts'

type Removal = { id: number }

// The removal of one listed record, declared as its endpoint is: its attempt
// is the record's own, so one held without an answer stays with that row.
export function recordRemoval(
  remove: DeclaredWrite & ((id: number, signal: AbortSignal) => Promise<unknown>),
  id: number,
  options: Omit<RecordWriteOptions<Removal, unknown>, 'endpoint' | 'scope' | 'send'>,
): { write: RecordWriteOptions<Removal, unknown>; body: Removal } {
  return { write: { ...options, endpoint: remove, scope: String(id), send: ({ id: target }, signal) => remove(target, signal) }, body: { id } }
}
