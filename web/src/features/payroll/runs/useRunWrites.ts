import { heldReadBack } from '../../../shared/humanResources/heldReadBack.ts'
import { useRecordWrite } from '../../../shared/humanResources/useRecordWrite.ts'
import type { PayrollRun } from './runReaders.ts'
import { RunStatus } from './runRules.ts'
import { RunService, RunWrites } from './runService.ts'

// A run's approval and the ignoring of its wage items. The service knows
// neither by a key: after no answer the run is read again. Approved, the
// approval landed; an item no longer listed, or no longer to be ignored, was
// ignored.
const stillIgnorable = (run: PayrollRun, itemId: number): boolean => run.wages.some((wage) => wage.items.some((item) => item.itemId === itemId && item.canBeIgnored))

export function useRunWrites(payrollId: number, reload: () => Promise<unknown>, onApproved: () => void) {
  const read = () => RunService.run(payrollId)
  const approve = useRecordWrite<object, unknown>({
    endpoint: RunWrites.approve,
    kind: 'payroll-approval',
    scope: String(payrollId),
    send: (body, signal) => RunService.approve(payrollId, body, signal),
    readBack: heldReadBack(read, (run) => run.status === RunStatus.approved, null, 'the payroll’s status'),
    reload,
    success: 'Payroll approved',
    failure: 'Unable to approve payroll',
    onDone: onApproved,
  })
  const ignore = useRecordWrite<{ itemId: number }, unknown>({
    endpoint: RunWrites.ignoreItem,
    kind: 'payroll-wage-item-ignore',
    scope: String(payrollId),
    send: ({ itemId, ...key }, signal) => RunService.ignoreItem(itemId, key, signal),
    readBack: heldReadBack(read, (run, body) => !stillIgnorable(run, body.itemId), null, 'the payroll’s wage items'),
    reload,
    success: 'Wage item ignored',
    failure: 'This wage item cannot be ignored',
    refusal: 'toast',
  })
  return { approve, ignore }
}
