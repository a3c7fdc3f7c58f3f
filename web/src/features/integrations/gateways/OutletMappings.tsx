import { useState } from 'react'
import { Plus } from 'lucide-react'
import { Alert } from '../../../kit/Alert.tsx'
import { Button } from '../../../kit/Button.tsx'
import { useSingleFlight } from '../../../kit/singleFlight.ts'
import { describeError } from '../../../platform/api/describeError.ts'
import { cardFor, mappingProblem, mappingsSavedText, savedCards, type Gateway, type GatewaySettings, type OutletMapping } from './gatewayModel.ts'
import { GatewayService } from './gatewayService.ts'
import { MappingCard } from './MappingCard.tsx'

type Card = OutletMapping & { slot: number }

interface OutletMappingsProps {
  gateway: Gateway
  settings: GatewaySettings
  accountId: string
  // Saves the credentials first when the gateway is not set up or its account changed.
  credentialsFirst: boolean
  saveCredentials: () => Promise<unknown>
  reload: () => Promise<unknown>
}

export function OutletMappings({ gateway, settings, accountId, credentialsFirst, saveCredentials, reload }: OutletMappingsProps) {
  // Cards have no id of their own until an outlet is chosen: each holds a slot number.
  const [cards, setCards] = useState<Card[]>(() => savedCards(settings, gateway.id).map((mapping, slot) => ({ ...mapping, slot })))
  const [slots, setSlots] = useState(cards.length)
  const [problem, setProblem] = useState<string | null>(null)
  const flight = useSingleFlight()
  const put = (index: number, card: OutletMapping): void => { setCards(cards.map((held, at) => (at === index ? { ...card, slot: held.slot } : held))) }
  const addCard = (): void => {
    setCards([...cards, { outletId: '', timezone: settings.timezone, ids: [], terminals: [], slot: slots }])
    setSlots(slots + 1)
  }
  const save = async (): Promise<void> => {
    const found = mappingProblem(cards, accountId)
    setProblem(found)
    if (found) return
    await flight.start({
      run: async () => {
        if (credentialsFirst) {
          try {
            await saveCredentials()
          } catch (error) {
            throw new Error(describeError(error, 'Could not save payment settings.'), { cause: error })
          }
        }
        // One after another, so a refusal names the card it stopped at.
        for (const card of cards) await GatewayService.saveMapping(gateway.id, card)
        return cards.length
      },
      reload,
      success: mappingsSavedText,
      failure: 'Could not save outlet mapping.',
    })
  }
  return (
    <section className="gateway-section" aria-labelledby={`${gateway.id}-mappings`}>
      <h4 id={`${gateway.id}-mappings`}>Outlet mappings</h4>
      {cards.length === 0 && <p className="integrations-note">No outlet is mapped to {gateway.name} yet.</p>}
      <div className="integrations-cards">
        {cards.map((card, index) => (
          <MappingCard
            key={card.slot}
            gateway={gateway}
            index={index}
            card={card}
            outlets={settings.outlets}
            disabled={flight.busy}
            onOutlet={(outletId) => { put(index, cardFor(settings, gateway.id, outletId)) }}
            onChange={(next) => { put(index, next) }}
            onRemove={() => { setCards(cards.filter((_, at) => at !== index)) }}
          />
        ))}
      </div>
      {problem && <Alert>{problem}</Alert>}
      <div className="gateway-actions">
        <Button icon={<Plus size={16} aria-hidden />} disabled={flight.busy} onClick={addCard}>
          Add outlet
        </Button>
        <Button variant="primary" busy={flight.busy} busyText="Saving…" disabled={cards.length === 0} onClick={() => void save()}>
          Save mappings
        </Button>
      </div>
    </section>
  )
}
