import { useEffect, useState } from 'react'
import { CircleCheck, CircleX } from 'lucide-react'
import { LoadingSpinner } from '../../kit/LoadingSpinner.tsx'
import { IncompleteLinkText, verificationFailureText, verificationLink, verifyReceipt, type Verification } from './receiptVerification.ts'
import './receiptVerification.css'

type Shown = { kind: 'checking' } | Verification

function receiptDate(value: string | null): string | null {
  if (value === null) return null
  const date = new Date(value)
  return Number.isNaN(date.getTime()) ? null : date.toLocaleString()
}

// The public page a receipt's QR code opens: does this receipt exist?
export function ReceiptVerificationPage({ search = window.location.search }: { search?: string }) {
  const link = verificationLink(search)
  const [shown, setShown] = useState<Shown>(link ? { kind: 'checking' } : { kind: 'refused', text: IncompleteLinkText })
  const businessId = link?.businessId
  const reference = link?.reference

  useEffect(() => {
    if (businessId === undefined || reference === undefined) return
    const leaving = new AbortController()
    verifyReceipt(businessId, reference, leaving.signal)
      .then((result) => {
        setShown(result)
      })
      .catch((error: unknown) => {
        if (!leaving.signal.aborted) setShown({ kind: 'refused', text: verificationFailureText(error) })
      })
    return () => {
      leaving.abort()
    }
  }, [businessId, reference])

  return (
    <section className="receipt-verification__card" aria-labelledby="receipt-verification-title">
      <h1 id="receipt-verification-title">Quillmar receipt verification</h1>
      {shown.kind === 'checking' && <LoadingSpinner message="Checking this receipt…" />}
      {shown.kind === 'refused' && (
        <div className="receipt-verification__result receipt-verification__result--refused" role="alert">
          <CircleX aria-hidden="true" size={40} />
          <p>{shown.text}</p>
        </div>
      )}
      {shown.kind === 'verified' && (
        <div className="receipt-verification__result receipt-verification__result--verified">
          <CircleCheck role="img" aria-label="Verified receipt" size={48} />
          <h2>Verified receipt</h2>
          <p className="receipt-verification__number">Receipt <bdi>{shown.receipt.receiptNo}</bdi></p>
          {receiptDate(shown.receipt.date) && <p>{receiptDate(shown.receipt.date)}</p>}
          {shown.receipt.outletName && <p>{shown.receipt.outletName}</p>}
        </div>
      )}
    </section>
  )
}
