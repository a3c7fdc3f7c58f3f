import { useQuery } from '@tanstack/react-query'
import { useState } from 'react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { Field, Select } from '../../../kit/Field.tsx'
import { describeError } from '../../../platform/api/describeError.ts'
import { meetsRule, RoleRules } from '../../../platform/auth/roles.ts'
import { useAuth } from '../../../platform/auth/useAuth.ts'
import { AuthorizationDialog } from '../../../shared/payments/AuthorizationDialog.tsx'
import { offeredStores, storeName } from '../../../shared/stores/storeList.ts'
import { useShops } from '../../../shared/stores/storeQueries.ts'
import { localToday } from '../../../shared/transactorAccounts/placeOfPosting.ts'
import { AvailableRooms, QuoteFigures } from './StayRooms.tsx'
import { StayFields } from './StayFields.tsx'
import { RecoveryPanel } from './RecoveryPanel.tsx'
import { PaymentStep } from './PaymentStep.tsx'
import { FrontDeskQueries, useGuests } from './frontDeskQueries.ts'
import type { Quote, ReservationRequest } from './frontDeskReaders.ts'
import { TotalText, paidExactly, paymentBody, quotedTotal, type ReservationPayment } from './reservationPayments.ts'
import { ClearText, NotSent } from './savedRequest.ts'
import { criteriaComplete, nightsOf, useStayPreview } from './useStayPreview.ts'
import { needsAuthorization, useReservationWrite, type Receipt } from './useReservationWrite.ts'
import type { WriteResult } from '../../../shared/attemptKeys/index.ts'

const Steps = ['Guest and stay', 'Rooms', 'Payment'] as const
const Texts = { availability: 'Unable to check room availability.', quote: 'Unable to prepare the reservation.', quoteAfter: ' Check availability again.' }
const NoPointOfSaleText = 'Register this device before accepting reservation payments.'
const SetupText = 'Unable to load reservation setup. Return to reservations and try again.'

interface Props {
  onDone: (message: string) => void
  onLeave: () => void
}

// A paid reservation in three steps, sent once and recovered after a lost reply.
export function NewReservation({ onDone, onLeave }: Props) {
  const { user, hasRole } = useAuth()
  const reservation = useReservationWrite(user)
  const { write } = reservation
  const stay = useStayPreview(Texts, { guestId: null, checkInDate: localToday(), nights: '1' })
  const guests = useGuests()
  const shops = useShops()
  const place = useQuery(FrontDeskQueries.placeOfPosting())
  const [step, setStep] = useState(0)
  const [storeId, setStoreId] = useState<number | null>(null)
  const [payments, setPayments] = useState<ReservationPayment[]>([])
  const [failure, setFailure] = useState<string | null>(null)
  const [authorizing, setAuthorizing] = useState<ReservationRequest | null>(null)

  const stores = shops.data ? offeredStores(shops.data, { id: null, names: [] }).stores : []
  const chosenStore = storeId ?? (place.data?.storeId && stores.some((store) => Number(store.id) === place.data.storeId) ? place.data.storeId : null)
  const pointOfSale = place.data?.posId ?? 0
  const guest = guests.data?.find((candidate) => candidate.id === stay.criteria.guestId) ?? null
  const quote: Quote | null = stay.quote.status === 'ready' ? stay.quote.data : null
  const total = quote ? quotedTotal(quote.total) : null
  const recovery = reservation.recovery()

  const settle = (result: WriteResult<Receipt>): void => {
    if (result.kind === 'confirmed') {
      reservation.forget()
      reservation.authorize(null)
      onDone(`Reservation saved. Receipt ${result.result.receiptNo}.`)
    } else if (result.kind === 'unconfirmed') setFailure(reservation.notConfirmedText())
    else if (result.kind === 'refused') {
      // A refusal of the service's keeps the reservation's identity: what is
      // confirmed next cannot become a second reservation where one was recorded.
      if (result.error instanceof NotSent) {
        reservation.forget()
        setFailure(result.error.message)
      }
      else if (needsAuthorization(result.error)) setAuthorizing(requestOf())
      else setFailure(describeError(result.error, reservation.notConfirmedText()))
    }
  }

  const requestOf = (): ReservationRequest => ({
    customerId: stay.criteria.guestId ?? 0,
    checkInDate: stay.criteria.checkInDate,
    nights: nightsOf(stay.criteria.nights) ?? 0,
    roomIds: [...stay.roomIds],
    storeId: chosenStore ?? 0,
    pointOfSaleId: pointOfSale,
    expectedTotal: quote?.total ?? 0,
    payments: payments.map(paymentBody),
    discountPercent: 0,
    couponIds: [],
    agentId: null,
    commission: 0,
  })

  const confirm = async (): Promise<void> => {
    setFailure(null)
    settle(await write.submit(requestOf()))
  }

  const restart = (): void => {
    if (!reservation.forget()) {
      setFailure(ClearText)
      return
    }
    write.startAgain()
    setFailure(null)
    setPayments([])
    setStep(0)
  }

  if (recovery.kind !== 'none')
    return (
      <RecoveryPanel
        recovery={recovery}
        busy={write.busy}
        failure={failure}
        onRetry={() => {
          setFailure(null)
          void write.retry().then(settle)
        }}
        onRestart={restart}
      />
    )

  const toRooms = async (): Promise<void> => {
    if ((await stay.checkAvailability()) !== null) setStep(1)
  }
  const toPayment = async (): Promise<void> => {
    setPayments([])
    if ((await stay.prepareQuote()) !== null) setStep(2)
    else setStep(0)
  }

  return (
    <section className="hotel-reservation" aria-label="New reservation">
      <ol className="hotel-steps">
        {Steps.map((title, index) => (
          <li key={title} aria-current={index === step ? 'step' : undefined}>
            {title}
          </li>
        ))}
      </ol>
      {(shops.isError || place.isError) && <Alert>{SetupText}</Alert>}
      {step === 0 && (
        <form
          className="hotel-form"
          aria-label="Guest and stay"
          onSubmit={(event) => {
            event.preventDefault()
            void toRooms()
          }}
        >
          <StayFields stay={stay} findable={meetsRule(RoleRules.guestCustomers, hasRole)} />
          <Field label="Sales store">
            {({ id }) => (
              <Select id={id} value={chosenStore === null ? '' : String(chosenStore)} onChange={(event) => { setStoreId(Number(event.target.value)) }}>
                <option value="">Choose a store</option>
                {stores.map((store) => (
                  <option key={String(store.id)} value={String(store.id)}>
                    {storeName(store)}
                  </option>
                ))}
              </Select>
            )}
          </Field>
          {place.isSuccess && pointOfSale === 0 && <Alert tone="warning">{NoPointOfSaleText}</Alert>}
          {stay.availability.status === 'failed' && <Alert>{stay.availability.text}</Alert>}
          {stay.quote.status === 'failed' && <Alert>{stay.quote.text}</Alert>}
          <div className="hotel-actions">
            <Button onClick={onLeave}>Back to reservations</Button>
            <Button type="submit" variant="primary" disabled={!criteriaComplete(stay.criteria) || chosenStore === null || pointOfSale === 0} busy={stay.availability.status === 'loading'}>
              Choose rooms
            </Button>
          </div>
        </form>
      )}
      {step === 1 && stay.availability.status === 'ready' && (
        <>
          <AvailableRooms availability={stay.availability.data} selected={stay.roomIds} onToggle={stay.toggleRoom} />
          <div className="hotel-actions">
            <Button onClick={() => { setStep(0) }}>Back</Button>
            <Button variant="primary" disabled={stay.roomIds.length === 0} busy={stay.quote.status === 'loading'} onClick={() => void toPayment()}>
              Continue to payment
            </Button>
          </div>
        </>
      )}
      {step === 2 && quote && (
        <>
          <QuoteFigures quote={quote} />
          {total === null ? (
            <Alert>{TotalText}</Alert>
          ) : (
            <PaymentStep total={total} guest={guest} payments={payments} locked={write.locked} onChange={setPayments} />
          )}
          {failure && <Alert>{failure}</Alert>}
          <div className="hotel-actions">
            <Button disabled={write.locked} onClick={() => { setStep(1) }}>
              Back
            </Button>
            <Button variant="primary" disabled={total === null || !paidExactly(total, payments) || write.locked} busy={write.busy} onClick={() => void confirm()}>
              Confirm reservation
            </Button>
          </div>
        </>
      )}
      {authorizing && (
        <AuthorizationDialog
          title="Authorize reservation payment"
          message="An authorized staff member must approve this submitted payment. Credentials are sent only for this attempt and are not saved with the reservation."
          onCredentials={async (credentials) => {
            reservation.authorize(credentials)
            const result = await write.submit(authorizing)
            if (result.kind === 'refused' && needsAuthorization(result.error)) {
              reservation.forget()
              throw result.error
            }
            setAuthorizing(null)
            settle(result)
          }}
          onAuthorized={() => undefined}
          onClose={() => {
            if (!write.busy) {
              reservation.authorize(null)
              setAuthorizing(null)
            }
          }}
        />
      )}
    </section>
  )
}
