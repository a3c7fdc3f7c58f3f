import type { ReactNode } from 'react'
import { Button } from '../../../kit/Button.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { normalizeReceiptFormat, storeReceiptFormat } from '../../../shared/printing/receipts/receiptFormat.ts'
import { UnconfirmedNotice } from '../../../shared/attemptKeys/index.ts'
import { paymentConfigOf } from '../../../shared/payments/paymentConfig.ts'
import { SalesAgentSelect } from '../agents/SalesAgentSelect.tsx'
import { waybillDetailsMissing } from '../documents/waybill.ts'
import { WaybillOption } from '../documents/WaybillOption.tsx'
import { DiscountKeypad } from '../panels/index.ts'
import { maxDiscountPercent, offeredPaymentTypes } from '../outletSettings.ts'
import { isCashCustomer } from './checkoutLine.ts'
import { CheckoutPanel } from './CheckoutPanel.tsx'
import { couponPreview } from './couponPreview.ts'
import { CouponStep } from './CouponStep.tsx'
import { PaymentDialogs } from './PaymentDialogs.tsx'
import type { TaxSettings } from './checkoutTotals.ts'
import type { TerminalCheckoutApi } from './useTerminalCheckout.ts'

interface Props {
  checkout: TerminalCheckoutApi
  config: Record<string, unknown>
  tax: TaxSettings
  agentsShown: boolean
  onClearDiscounts: () => void
  receiptFormat: string
  onReceiptFormat: (format: string) => void
  money: (amount: number) => string
  // The completed sale, shown in the checkout's place until "New Sale".
  completed: { panel: ReactNode; onNewSale: () => void } | null
}

// The sale's dialog, the checkout and then its completion, and the dialogs
// opened over the checkout: the total discount, a payment, a coupon.
export function TerminalCheckout({ checkout, config, tax, agentsShown, onClearDiscounts, receiptFormat, onReceiptFormat, money, completed }: Props) {
  const { session, dispatch, sale, totals, lines, customer } = checkout
  const { dialog, coupon } = session
  const submitting = session.phase === 'submitting'
  const open = completed !== null || session.phase === 'checkout' || submitting
  const closeDialog = (): void => {
    dispatch({ type: 'dialog', dialog: null })
  }
  // The completed sale takes the checkout's place in the one dialog: a dialog
  // closing as another opens lets go of the page and takes it again, which
  // restyles the whole till twice while the cashier waits. The completed
  // sale's dialog has one height from its first frame (pos.css), so a notice
  // that arrives later cannot move "New Sale" under the cashier's pointer.
  const step =
    completed === null
      ? { step: 'checkout', title: 'Checkout', width: 'lg', closable: !submitting, onClose: () => { dispatch({ type: 'closed' }) } }
      : { step: 'completed', title: 'Sale Completed!', className: 'completion-dialog', closeOnBackdrop: false, onClose: completed.onNewSale, footer: <Button variant="primary" onClick={completed.onNewSale}>New Sale</Button> }
  return (
    <>
      {open ? (
        <Modal open {...step}>
          {completed?.panel ?? (
            <CheckoutPanel
              totals={totals}
              tax={tax}
              payments={session.payments}
              hasCustomer={!isCashCustomer(customer)}
              lineCount={lines.length}
              submitting={submitting}
              receiptFormat={receiptFormat}
              money={money}
              onReceiptFormat={(format) => {
                const chosen = normalizeReceiptFormat(format)
                storeReceiptFormat(chosen)
                onReceiptFormat(chosen)
              }}
              onPayment={checkout.openPayment}
              offeredPayments={offeredPaymentTypes(config)}
              couponCode={coupon?.coupon.code ?? null}
              onClearCoupon={() => {
                dispatch({ type: 'couponCleared' })
              }}
              couponPreview={coupon !== null ? couponPreview(lines, coupon.coupon.value, tax) : null}
              lineDiscounted={lines.some((line) => (line.discountAmount ?? 0) > 0)}
              onDiscount={() => {
                dispatch({ type: 'dialog', dialog: { kind: 'discount' } })
              }}
              onRemoveDiscounts={onClearDiscounts}
              onCoupon={
                config.enableLoyalty === true && coupon === null
                  ? () => {
                      dispatch({ type: 'dialog', dialog: { kind: 'coupon' } })
                    }
                  : null
              }
              onRemovePayment={(type) => {
                dispatch({ type: 'paymentRemoved', payment: type })
              }}
              onComplete={() => void checkout.complete()}
              extras={
                <>
                  <UnconfirmedNotice write={sale.write} onRetry={() => void checkout.retrySale()} />
                  {agentsShown ? <SalesAgentSelect value={session.agent} required={config.enforceSalesAgent === true} onChange={(agent) => { dispatch({ type: 'agentChosen', agent }) }} /> : null}
                  {config.enableWaybill === true ? <WaybillOption value={session.waybill} onChange={(waybill) => { dispatch({ type: 'waybillChanged', waybill }) }} /> : null}
                </>
              }
              completeRefusal={session.blocked?.at === 'complete' ? session.blocked.message : null}
              completeBlocked={config.enableWaybill === true && waybillDetailsMissing(session.waybill)}
            />
          )}
        </Modal>
      ) : null}
      <DiscountKeypad
        open={dialog?.kind === 'discount'}
        label="Cart total"
        maxPercent={maxDiscountPercent(config)}
        gross={lines.reduce((sum, line) => sum + (line.effectivePrice ?? line.sellingPrice ?? line.price) * line.quantity, 0)}
        onApply={({ discountAmount }) => {
          checkout.applyCheckoutDiscount(discountAmount)
        }}
        onClose={closeDialog}
      />
      {dialog?.kind === 'payment' ? (
        <PaymentDialogs
          open={dialog.type}
          due={checkout.dueFor(dialog.type)}
          payments={session.payments}
          customer={customer}
          config={paymentConfigOf(config)}
          money={money}
          onAdd={checkout.addPayment}
          onClose={closeDialog}
        />
      ) : null}
      {dialog?.kind === 'coupon' ? (
        <CouponStep
          customerId={customer?.id ?? null}
          cartTotal={totals.finalTotal}
          decimalPlaces={tax.places}
          money={money}
          mayApply={checkout.mayApplyCoupon}
          onApplied={(applied) => {
            dispatch({ type: 'couponApplied', coupon: applied })
          }}
          onClose={closeDialog}
        />
      ) : null}
    </>
  )
}
