import { useState } from 'react'
import { Button } from '../../kit/Button.tsx'
import { Input, TextField } from '../../kit/Field.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { ManualEntry } from './ManualEntry.tsx'
import { NonCashAuthorization } from './NonCashAuthorization.tsx'
import type { PaymentConfig } from './paymentConfig.ts'
import type { PaymentEntry } from './paymentRules.ts'
import { useCardAccounts } from './paymentQueries.ts'

export type CardResult = Partial<PaymentEntry> & { type: 'card'; mode: 'manual'; amount: number }

interface Props {
  due: number
  amountBefore: number | null
  config: PaymentConfig
  money: (amount: number) => string
  deferAuthorization?: boolean
  freshAccountLoading?: boolean
  collectCardDetails?: boolean
  onConfirm: (result: CardResult) => void
  onClose: () => void
}

const CardTypes = ['Master Card', 'Visa Card', 'Verve Card', 'AMEX Card', 'Other Card']

export function CardDialog({ due, amountBefore, config, money, deferAuthorization = false, freshAccountLoading = false, collectCardDetails = false, onConfirm, onClose }: Props) {
  const [remote, setRemote] = useState(config.enableAutoPayments)
  const [issuer, setIssuer] = useState('')
  const [cardType, setCardType] = useState('')
  const accounts = useCardAccounts(freshAccountLoading, !remote)
  const withDetails = collectCardDetails && !config.disablePOSExtraDetails
  return (
    <NonCashAuthorization<CardResult>
      required={config.enableNonCashAuth && !deferAuthorization}
      title="Authorize Card Payment"
      message="Please authorize this card payment to proceed."
      onConfirm={onConfirm}
    >
      {(submit) => (
        <Modal open onClose={onClose} title="Card Payment">
          {remote ? (
            <div className="payment-form">
              <p>Card terminal payments cannot be started from this device. Enter the card payment by hand once the terminal has approved it.</p>
              <Button variant="primary" onClick={() => {
                setRemote(false)
              }}>
                Enter manually
              </Button>
            </div>
          ) : (
            <ManualEntry
              type="card"
              due={due}
              amountBefore={amountBefore}
              money={money}
              accounts={accounts}
              askReference={!config.disablePOSExtraDetails}
              referencePlaceholder="e.g., CARD/2024/001234"
              loadFailure={(message) => `Failed to load card accounts: ${message}`}
              details={
                withDetails
                  ? {
                      fields: (
                        <>
                          <TextField label="Card issuer bank" maxLength={100} value={issuer} onChange={(event) => {
                            setIssuer(event.target.value)
                          }} />
                          <label className="kit-field">
                            <span className="kit-field__label">Card type</span>
                            <Input list="card-types" maxLength={50} value={cardType} onChange={(event) => {
                              setCardType(event.target.value)
                            }} />
                            <datalist id="card-types">
                              {CardTypes.map((name) => (
                                <option key={name} value={name} />
                              ))}
                            </datalist>
                          </label>
                        </>
                      ),
                      refusal: () => (issuer.trim() === '' || cardType.trim() === '' ? 'Please enter the card issuer bank and card type' : null),
                    }
                  : undefined
              }
              onSubmit={(entry) => { submit({
                  type: 'card',
                  mode: 'manual',
                  ...entry,
                  ...(withDetails ? { cardIssuer: issuer.trim(), cardType: cardType.trim() } : {}),
                  timestamp: new Date().toISOString(),
                }); }
              }
            />
          )}
        </Modal>
      )}
    </NonCashAuthorization>
  )
}
