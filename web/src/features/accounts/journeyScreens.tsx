import { CustomerDepositJourney } from './CustomerDepositJourney.tsx'

export const accountJourneyScreens = {
  'customer-deposit': () => <CustomerDepositJourney />,
}
