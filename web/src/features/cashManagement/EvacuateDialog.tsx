import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { TextField } from '../../kit/Field.tsx'
import type { StaffSummary } from './cashControlService.ts'
import { describeError } from '../../platform/api/describeError.ts'
import { UnconfirmedNotice, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { useEvacuationDetails, useRecordEvacuation } from './cashQueries.ts'
import { PendingSalesPanel } from './PendingSalesPanel.tsx'

interface Props {
  staff: StaffSummary
  date: string
  purchases: boolean
  money: (amount: number) => string
  onClose: () => void
}

export function EvacuateDialog({ staff, date, purchases, money, onClose }: Props) {
  const details = useEvacuationDetails(staff.staffId, date, purchases)
  const record = useRecordEvacuation(staff.staffId, date, purchases)
  const [amount, setAmount] = useState('')
  const [error, setError] = useState('')
  const figures = details.data ?? { expectedCash: staff.cashAmount, evacuated: staff.evacuated, balance: staff.balance, items: [] }

  const settle = (result: WriteResult<unknown>): void => {
    if (result.kind === 'confirmed') setAmount('')
    if (result.kind === 'refused') setError(describeError(result.error, 'Evacuation failed.'))
  }
  const evacuate = async (): Promise<void> => {
    const value = Number(amount)
    if (record.locked || !Number.isFinite(value) || value <= 0) return
    setError('')
    settle(await record.submit({ staffId: staff.staffId, date, amount: value, isPurchase: purchases }))
  }
  const close = (): void => {
    record.cancel()
    onClose()
  }

  return (
    <Modal open onClose={close} closable={!record.busy} title={staff.staffName} width="xl">
      <p className="cash-dialog__subtitle">
        {staff.outlet || 'No outlet'} / {date}
      </p>
      {!purchases && <PendingSalesPanel filters={{ date, staffId: staff.staffId, outletId: staff.outletId }} money={money} compact />}
      <p className="cash-dialog__figures">
        <span>{money(figures.expectedCash)} expected</span>
        <span>{money(figures.evacuated)} evacuated</span>
        <span>{money(figures.balance)} balance</span>
      </p>
      <div className="cash-dialog__entry">
        <TextField label="Amount collected" type="number" min={0} step={0.01} value={amount} disabled={record.locked} onChange={(event) => { setAmount(event.target.value); }} />
        <LoadingButton loading={record.busy} loadingText="Evacuating..." disabled={record.locked} onClick={() => void evacuate()}>
          Evacuate
        </LoadingButton>
      </div>
      <UnconfirmedNotice write={record} onRetry={() => void record.retry().then(settle)} />
      {error !== '' && <Alert tone="danger">{error}</Alert>}
      {details.isLoading && <p>Loading details...</p>}
      {details.isError && <Alert tone="danger">Failed to load details.</Alert>}
      {figures.items.length > 0 && (
        <Table label="Evacuation details">
          <TableHead titles={['Description', 'Debit', 'Credit', 'Balance']} />
          <tbody>
            {figures.items.map((item) => (
              <tr key={item.evacuationId}>
                <td>
                  {item.description}
                  {item.enteredBy !== '' && <small> · {item.enteredBy}</small>}
                </td>
                <td className="num">{item.debit ? money(item.debit) : '-'}</td>
                <td className="num">{item.credit ? money(item.credit) : '-'}</td>
                <td className="num">{money(item.balance)}</td>
              </tr>
            ))}
          </tbody>
        </Table>
      )}
    </Modal>
  )
}
