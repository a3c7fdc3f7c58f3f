import type { DeclaredWrite } from '../../../platform/api/endpoint.ts'
import type { ReadBack } from '../../../shared/attemptKeys/index.ts'
import type { RecordSave } from '../../../shared/humanResources/heldReadBack.ts'
import { useRecordWrite } from '../../../shared/humanResources/useRecordWrite.ts'

const SaveFailure = 'Unable to save this payroll input'

type Save = DeclaredWrite & ((id: number | null, body: unknown, signal: AbortSignal) => Promise<unknown>)

// The save of one payroll input through the write road, told in payroll's
// fixed words; the dialog closes once it is confirmed.
export function useInputSave<Fields extends object>(options: { kind: string; id: number | null; save: Save; readBack: ReadBack<RecordSave<Fields>, unknown>; success: string; reload: () => Promise<unknown>; onClose: () => void }) {
  return useRecordWrite<RecordSave<Fields>, unknown>({
    endpoint: options.save,
    kind: `payroll-${options.kind}`,
    scope: options.id === null ? 'new' : String(options.id),
    send: ({ id, fields, ...key }, signal) => options.save(id, { ...fields, ...key }, signal),
    readBack: options.readBack,
    reload: options.reload,
    success: options.success,
    failure: SaveFailure,
    refusal: 'fixed',
    onDone: options.onClose,
  })
}
