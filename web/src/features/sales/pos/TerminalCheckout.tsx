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
  cartKey: string
  agentsShown: boolean
  onClearDiscounts: () => void
  receiptFormat: string
  onReceiptFormat: (format: string) => void
  money: (amount: number) => string
}

// The checkout panel and the dialogs opened over it: the total discount, a
// payment, a coupon.
export function TerminalCheckout({ checkout, config, tax, cartKey, agentsShown, onClearDiscounts, receiptFormat, onReceiptFormat, money }: Props) {
  const { session, dispatch, sale, totals, lines, customer } = checkout
  const { dialog, coupon } = session
  const open = session.phase === 'checkout' || session.phase === 'submitting'
  const closeDialog = (): void => {
    dispatch({ type: 'dialog', dialog: null })
  }
  return (
    <>
      {open ? (
        <CheckoutPanel
          totals={totals}
          tax={tax}
          payments={session.payments}
          hasCustomer={!isCashCustomer(customer)}
          lineCount={lines.length}
          submitting={session.phase === 'submitting'}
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
              <UnconfirmedNotice
                write={{ phase: sale.unconfirmed ? 'unconfirmed' : 'open', startAgain: () => { sale.startAgain(cartKey) } }}
                onRetry={() => void checkout.complete()}
              />
              {agentsShown ? <SalesAgentSelect value={session.agent} required={config.enforceSalesAgent === true} onChange={(agent) => { dispatch({ type: 'agentChosen', agent }) }} /> : null}
              {config.enableWaybill === true ? <WaybillOption value={session.waybill} onChange={(waybill) => { dispatch({ type: 'waybillChanged', waybill }) }} /> : null}
            </>
          }
          completeRefusal={session.blocked?.at === 'complete' ? session.blocked.message : null}
          completeBlocked={config.enableWaybill === true && waybillDetailsMissing(session.waybill)}
          onClose={() => {
            dispatch({ type: 'closed' })
          }}
        />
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
