import { useState } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { Table, TableHead } from '../../kit/Table.tsx'
import { TextField } from '../../kit/Field.tsx'
import type { StaffSummary } from './cashControlService.ts'
import { cashWriteFailure, useEvacuationDetails, useRecordEvacuation } from './cashQueries.ts'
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
  const record = useRecordEvacuation()
  const [amount, setAmount] = useState('')
  const [error, setError] = useState('')
  const figures = details.data ?? { expectedCash: staff.cashAmount, evacuated: staff.evacuated, balance: staff.balance, items: [] }

  const evacuate = async (): Promise<void> => {
    const value = Number(amount)
    if (record.isPending || !Number.isFinite(value) || value <= 0) return
    setError('')
    try {
      await record.mutateAsync({ staffId: staff.staffId, date, amount: value, isPurchase: purchases })
      setAmount('')
    } catch (failure) {
      setError(cashWriteFailure(failure, 'Evacuation failed.'))
    }
  }

  return (
    <Modal open onClose={onClose} closable={!record.isPending} title={staff.staffName} width="xl">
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
        <TextField label="Amount collected" type="number" min={0} step={0.01} value={amount} onChange={(event) => { setAmount(event.target.value); }} />
        <LoadingButton loading={record.isPending} loadingText="Evacuating..." onClick={() => void evacuate()}>
          Evacuate
        </LoadingButton>
      </div>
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
