import { Link, useParams } from 'react-router-dom'
import { ArrowLeft } from 'lucide-react'
import type { ReactNode } from 'react'
import { Alert } from '../../kit/Alert.tsx'
import { buttonClassName } from '../../kit/buttonClassName.ts'
import { Button } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { PageHeader } from '../../kit/PageHeader.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { UnconfirmedNotice } from '../../shared/attemptKeys/index.ts'
import { dayTimeText, quantityText } from '../../shared/format/formatters.ts'
import { moneyCell } from '../../shared/inventoryOperations/rowRules.ts'
import { sheetCompany } from '../../shared/printSheets/index.ts'
import type { TransferAccess } from './transferAccess.ts'
import { TransferItemsTable } from './TransferItemsTable.tsx'
import { TransferPrintTools } from './TransferPrintTools.tsx'
import { useTransfer } from './transferQueries.ts'
import type { Transfer } from './transferRecord.ts'
import { detailSheets } from './transferSheets.ts'
import { TransferStatus } from './TransferStatus.tsx'
import { useReceiveTransfer } from './useReceiveTransfer.ts'

const fact = (label: string, value: ReactNode) => (
  <div key={label}>
    <dt>{label}</dt>
    <dd>{value}</dd>
  </div>
)

function AuditTrail({ transfer, values }: { transfer: Transfer; values: boolean }) {
  return (
    <Card title="Audit Trail">
      <dl className="transfer-facts">
        {fact('Created By', transfer.staff || '—')}
        {fact('Created On', dayTimeText(transfer.enteredOn))}
        {fact('Received By', transfer.receivedBy || '—')}
        {fact('Received On', transfer.state === 'received' ? dayTimeText(transfer.receivedOn) : '—')}
        {fact('Status', <TransferStatus state={transfer.state} />)}
        {fact('Total Items', quantityText(transfer.totalItems || transfer.items.length))}
        {fact('Total Qty', quantityText(transfer.totalQuantity))}
        {values && fact('Net Value', moneyCell(transfer.totalValue))}
      </dl>
    </Card>
  )
}

// What is known of a receipt stays once the transfer reads received, which
// takes its button away.
function ReceiptNotices({ receipt }: { receipt: ReturnType<typeof useReceiveTransfer> }) {
  return (
    <>
      {receipt.problem && <Alert>{receipt.problem}</Alert>}
      <UnconfirmedNotice write={receipt.write} onRetry={receipt.retry} />
    </>
  )
}

function ReceiveAction({ receipt }: { receipt: ReturnType<typeof useReceiveTransfer> }) {
  const { write, receive } = receipt
  return (
    <p className="transfer-actions">
      <Button variant="primary" busy={write.busy} busyText="Receiving…" disabled={write.phase === 'unconfirmed'} onClick={receive}>
        Receive Transfer
      </Button>
    </p>
  )
}

// One transfer: where it goes, who made and received it, and what it carries.
export function TransferDetailScreen({ access, backTo }: { access: TransferAccess; backTo: string }) {
  const { id = '' } = useParams()
  const detail = useTransfer(id)
  const receipt = useReceiveTransfer(id)
  const { config } = useSettings()
  const back = (
    <Link to={backTo} className={`${buttonClassName('ghost')} transfer-back`}>
      <ArrowLeft aria-hidden="true" size={16} /> Back to Stock Transfers
    </Link>
  )
  if (detail.isError)
    return (
      <div className="transfers-page">
        {back}
        <StateMessage kind="failed" title="Failed to load transfer details." action={<Button onClick={() => void detail.refetch()}>Try Again</Button>} />
      </div>
    )
  if (detail.data === undefined)
    return (
      <div className="transfers-page">
        {back}
        <StateMessage kind="empty" title="Loading..." />
      </div>
    )
  const transfer = detail.data
  return (
    <div className="transfers-page">
      {back}
      <PageHeader
        title={transfer.movementNo ? <>Transfer <bdi>{transfer.movementNo}</bdi></> : `Transfer #${transfer.id}`}
        subtitle={<TransferStatus state={transfer.state} />}
        tools={<TransferPrintTools sheets={detailSheets(transfer, sheetCompany(config.companyName, transfer.fromStore))} />}
      />
      <dl className="transfer-facts">
        {fact('From', transfer.fromStore || '—')}
        {fact('To', transfer.toStore || '—')}
        {fact('Date', dayTimeText(transfer.enteredOn))}
        {fact('Staff', transfer.staff || '—')}
      </dl>
      <ReceiptNotices receipt={receipt} />
      {transfer.statusId === 0 && transfer.state !== 'received' && access.receive && <ReceiveAction receipt={receipt} />}
      <AuditTrail transfer={transfer} values={access.values} />
      <TransferItemsTable items={transfer.items} values={access.values} />
    </div>
  )
}
