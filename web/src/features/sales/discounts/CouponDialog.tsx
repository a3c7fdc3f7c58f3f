import { useState, type FormEvent } from 'react'
import { TicketPercent } from 'lucide-react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { TextField } from '../../../kit/Field.tsx'
import { LoadingButton } from '../../../kit/LoadingButton.tsx'
import { Modal } from '../../../kit/Modal.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { CodeMaxLength, couponCodeInput, couponRefusal, EmptyCodeText, NotFoundText, ValidationFailedText, type CouponSale } from './couponCheck.ts'
import { DiscountService, type ValidatedCoupon } from './discountService.ts'
import './discounts.css'

export interface CouponDialogProps {
  isOpen: boolean
  sale: CouponSale
  // The valid coupon; the checkout may ask for an approval before counting it.
  onApply: (coupon: ValidatedCoupon) => void
  onClose: () => void
  validate?: (code: string) => Promise<ValidatedCoupon | null>
}

// "Enter Coupon Code": the code is validated online; a refusal keeps the dialog open with its reason.
export function CouponDialog(props: CouponDialogProps) {
  return props.isOpen ? <OpenCouponDialog {...props} /> : null
}

function OpenCouponDialog({ sale, onApply, onClose, validate = (code) => DiscountService.validateCoupon(code) }: CouponDialogProps) {
  const [code, setCode] = useState('')
  const [coupon, setCoupon] = useState<ValidatedCoupon | null>(null)
  const [error, setError] = useState('')
  const [checking, setChecking] = useState(false)

  const check = async (): Promise<void> => {
    const typed = code.trim()
    if (typed === '') {
      setError(EmptyCodeText)
      return
    }
    setChecking(true)
    setError('')
    try {
      const found = await validate(typed)
      const refusal = found ? couponRefusal(found, sale) : NotFoundText
      if (refusal) setError(refusal)
      else setCoupon(found)
    } catch (failure) {
      setError(describeError(failure, ValidationFailedText))
    } finally {
      setChecking(false)
    }
  }

  const submit = (event: FormEvent): void => {
    event.preventDefault()
    if (checking) return
    if (coupon) onApply(coupon)
    else void check()
  }

  return (
    <Modal open onClose={onClose} title="Enter Coupon Code" width="sm" closable={!checking} closeOnBackdrop={false}>
      <form className="coupon-dialog" onSubmit={submit}>
        <TextField
          label="Coupon code"
          placeholder="e.g. SAVE100"
          maxLength={CodeMaxLength}
          autoComplete="off"
          autoFocus
          value={code}
          onChange={(event) => {
            setCode(couponCodeInput(event.target.value))
            setCoupon(null)
            setError('')
          }}
        />
        {error !== '' && <Alert tone="danger">{error}</Alert>}
        {coupon && (
          <div className="coupon-dialog__found" role="status">
            <TicketPercent aria-hidden="true" size={22} />
            <span>
              <strong>{sale.formatMoney(coupon.value)} off</strong>
              {coupon.customerName && <span>Issued to: <bdi>{coupon.customerName}</bdi></span>}
            </span>
          </div>
        )}
        <div className="coupon-dialog__actions">
          <Button onClick={onClose} disabled={checking}>
            Cancel
          </Button>
          {coupon ? (
            <Button variant="primary" type="submit">
              Apply Coupon
            </Button>
          ) : (
            <LoadingButton type="submit" loading={checking} loadingText="Checking…">
              Validate
            </LoadingButton>
          )}
        </div>
      </form>
    </Modal>
  )
}
