/*
 * Asks the account store of the started cloud services; without started services the answer is
 * false.
 */
#include "app/model/cloud/CloudAccountState.h"

#include "app/model/cloud/CloudServices.h"

#include "VeltoCore/cloud/CloudAccountStore.h"

namespace velto::CloudAccountState {

bool isSignedIn()
{
    CloudServices *cloud = CloudServices::started();
    return cloud && cloud->store().isSignedIn();
}

} // namespace velto::CloudAccountState
