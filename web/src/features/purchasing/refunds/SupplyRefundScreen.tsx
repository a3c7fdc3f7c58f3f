import { useState } from 'react'
import { ArrowLeft } from 'lucide-react'
import { useNavigate } from 'react-router-dom'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { TabPanel, Tabs } from '../../../kit/Tabs.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { UnconfirmedNotice } from '../../../shared/attemptKeys/index.ts'
import { DeviceService } from '../../../platform/storage/deviceService.ts'
import { InventoryPageFrame } from '../../../shared/inventoryOperations/InventoryPageFrame.tsx'
import type { StatusLine } from '../../../shared/inventoryOperations/useInventoryPage.ts'
import { useInventoryPage } from '../../../shared/inventoryOperations/useInventoryPage.ts'
import { NewRefundTab } from './NewRefundTab.tsx'
import { PendingDispatchTab } from './PendingDispatchTab.tsx'
import { estimatedValue, storeReturns } from './refundLines.ts'
import { completeDispatch, pendingReturns, sourceOf, useRefundStock, useSuppliers } from './refundQueries.ts'
import { ReviewRefundDialog } from './ReviewRefundDialog.tsx'
import { useRefundLines } from './useRefundLines.ts'
import { useRefundPost, type RefundOutcome } from './useRefundPost.ts'
import './supplyRefund.css'

type Tab = 'new' | 'pending'

export const RefundRecordedText = 'Supply refund recorded and awaiting physical dispatch.'

async function posId(): Promise<number> {
  const id = Number(await DeviceService.getPointOfSaleId().catch(() => 0))
  return Number.isFinite(id) && id > 0 ? id : 0
}

// Returning purchased stock to its supplier: recorded at once, one return per
// store, then handed over physically from Pending dispatch.
export function SupplyRefundScreen({ showCost, backTo }: { showCost: boolean; backTo: string }) {
  const navigate = useNavigate()
  const [tab, setTab] = useState<Tab>('new')
  const [reviewing, setReviewing] = useState(false)
  const [changed, setChanged] = useState(false)
  const [outcome, setOutcome] = useState<StatusLine | null>(null)
  const pending = useInventoryPage(pendingReturns())
  const suppliers = useSuppliers()
  const refund = useRefundLines()
  const stock = useRefundStock(sourceOf(refund.supplierId, refund.supplyId))
  const post = useRefundPost()
  const chosen = suppliers.data?.find((supplier) => supplier.id === refund.supplierId)
  const supplierName = chosen?.fullName || stock.data?.supplierName || 'Supplier'

  const returns = async () =>
    storeReturns(refund.lines, { supplierId: refund.supplierId ?? stock.data?.supplierId ?? 0, supplierName, posId: await posId(), date: new Date().toISOString() })

  const settle = (result: RefundOutcome) => {
    setChanged(result.kind === 'changed')
    if (result.kind === 'done') {
      setReviewing(false)
      refund.clear()
      setOutcome({ tone: 'success', text: RefundRecordedText })
      setTab('pending')
    } else if (result.kind === 'failed') {
      setReviewing(false)
      setOutcome({ tone: 'danger', text: describeError(result.error, 'Failed to record the supply refund.') })
    }
  }

  // The unanswered return again (also one held from before a reload), then the stores after it.
  const retry = () => { void returns().then(post.retry).then(settle) }

  const finishHere = () => {
    post.forget()
    refund.clear()
  }

  return (
    <InventoryPageFrame
      title="Supply Refund"
      description="Return purchased stock to a supplier."
      page={{ ...pending, busy: pending.busy || post.write.busy, status: outcome ?? pending.status, dismiss: () => { setOutcome(null); pending.dismiss() } }}
      tools={
        <Button icon={<ArrowLeft aria-hidden="true" size={16} />} onClick={() => { navigate(backTo) }}>
          Back to Stock Purchases
        </Button>
      }
    >
      {post.recorded.size > 0 && (
        <Alert tone="warning" action={<Button size="sm" onClick={finishHere}>Finish here</Button>}>
          The returns of {refund.lines.filter((line) => post.recorded.has(line.storeId)).map((line) => line.store).filter((store, index, all) => all.indexOf(store) === index).join(', ')} are recorded. Confirm again to record the rest; the recorded ones are not sent again.
        </Alert>
      )}
      {!reviewing && <UnconfirmedNotice write={post.write} onRetry={retry} />}
      <Tabs
        value={tab}
        onChange={setTab}
        label="Supply refund"
        items={[
          { value: 'new', label: 'New refund' },
          { value: 'pending', label: 'Pending dispatch', count: pending.rows.length },
        ]}
      >
        <TabPanel value="new">
          <NewRefundTab
            refund={refund}
            suppliers={suppliers.data ?? []}
            recordedStores={post.recorded}
            locked={post.write.locked}
            showCost={showCost}
            onReview={() => { setChanged(false); setReviewing(true) }}
          />
        </TabPanel>
        <TabPanel value="pending">
          <PendingDispatchTab
            rows={pending.rows}
            loaded={pending.loaded}
            busy={pending.busy}
            showCost={showCost}
            complete={(stockIds, done) => {
              setOutcome(null)
              void pending.run({ operation: () => completeDispatch(stockIds), success: 'Selected refunds dispatched.' }).then((ok) => { if (ok) done() })
            }}
          />
        </TabPanel>
      </Tabs>
      <ReviewRefundDialog
        open={reviewing}
        onClose={() => { setReviewing(false) }}
        lines={refund.lines}
        recordedStores={post.recorded}
        supplierName={supplierName}
        value={estimatedValue(refund.lines)}
        showCost={showCost}
        write={post.write}
        changed={changed}
        onConfirm={() => { setOutcome(null); void returns().then(post.confirm).then(settle) }}
        onRetry={retry}
      />
    </InventoryPageFrame>
  )
}
