import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { FormDialog } from '../../../kit/FormDialog.tsx'
import { Checkbox } from '../../../kit/Checkbox.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { UnconfirmedNotice, useWrite } from '../../../shared/attemptKeys/index.ts'
import { rowIdentity, rowLabel } from '../../../shared/inventoryOperations/rowRules.ts'
import { CountQueries } from './countQueries.ts'
import { CountWrites, StockCountService, type Finalisation } from './stockCountService.ts'

interface Props {
  sessionId: number
  changedProducts: number
  reload: () => Promise<unknown>
  onClose: () => void
  onFinalised: () => void
}

const InvalidReason = 'Select a valid final adjustment reason before posting inventory adjustments.'

const warningOf = (changed: number): string =>
  changed > 0
    ? `${String(changed)} product${changed === 1 ? '' : 's'} had stock changes between count submissions. Review is recommended, but you can still finalise this stock count.`
    : 'Review the final adjustment options before posting inventory adjustments. This cannot be undone.'

// Posting the count's differences moves stock: after no answer it is locked,
// and the session is read back before it may go again.
export function FinaliseDialog({ sessionId, changedProducts, reload, onClose, onFinalised }: Props) {
  const types = useQuery(CountQueries.adjustmentTypes())
  const [typeId, setTypeId] = useState('')
  const [zeroUntouched, setZeroUntouched] = useState(false)
  const [problem, setProblem] = useState<string | null>(null)
  const finalise = useWrite<Finalisation, unknown>({
    endpoint: CountWrites.finalise,
    kind: 'stock-count-finalise',
    scope: String(sessionId),
    send: (body, signal) => StockCountService.finalizeSession(sessionId, body, signal),
    reload,
    // The service knows a finalisation by no key: after no answer the session is read back.
    readBack: {
      read: async () => (await StockCountService.getSession(sessionId)).completed,
      landed: (before, after) => (before !== true && after === true ? { result: null } : null),
      where: 'the session in the stock count register',
    },
  })
  const held = finalise.body
  const chosenType = held ? String(held.adjustmentTypeId) : typeId
  const chosenZero = held ? held.zeroUntouched : zeroUntouched
  const settle = (result: Awaited<ReturnType<typeof finalise.submit>>) => {
    if (result.kind === 'confirmed') onFinalised()
    else if (result.kind === 'refused') setProblem(describeError(result.error, 'Unable to finalise the session.'))
    else setProblem(null)
  }
  const submit = () => {
    const known = (types.data ?? []).some((type) => rowIdentity(type) === chosenType)
    if (chosenType === '' || !known) {
      setProblem(InvalidReason)
      return
    }
    void finalise.submit({ adjustmentTypeId: Number(chosenType), zeroUntouched: chosenZero }).then(settle)
  }
  return (
    <FormDialog
      open
      title="Finalise stock count"
      onClose={() => { if (!finalise.locked) { finalise.cancel(); onClose() } }}
      onSubmit={submit}
      busy={finalise.busy}
      submitDisabled={finalise.phase === 'unconfirmed'}
      error={problem}
      submitLabel="Finalise and post"
      busyLabel="Posting…"
    >
      <p>{warningOf(changedProducts)}</p>
      <UnconfirmedNotice write={finalise} onRetry={() => void finalise.retry().then(settle)} />
      <label className="kit-field">
        <span className="kit-field__label">Final adjustment reason</span>
        <select className="kit-input" value={chosenType} disabled={finalise.locked} onChange={(event) => { setTypeId(event.target.value) }}>
          <option value="">Select final adjustment reason…</option>
          {(types.data ?? []).map((type) => (
            <option key={rowIdentity(type)} value={rowIdentity(type)}>{rowLabel(type)}</option>
          ))}
        </select>
      </label>
      <Checkbox className="count-check" label="Treat products not counted as zero" checked={chosenZero} disabled={finalise.locked} onChange={(event) => { setZeroUntouched(event.target.checked) }} />
    </FormDialog>
  )
}
